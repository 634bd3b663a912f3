/*
 * Copies the JSON fields of the row types into their members. Each Read starts with that of
 * DataRow, which takes Id, Type and Name, and then adds fields that may be omitted. A table calls
 * it once per row while loading, before it indexes the row. RemoteConfig adds no fields and looks
 * its numbers up by Type instead.
 */
#include "framework/tables/rows.h"

namespace ravlo {

void StageRow::Read(const RowReader& row) {
    // This Read hides the base's, so without the call every row would keep the Id 0 and an empty
    // Name, and both indexes would find only the last.
    DataRow::Read(row);
    row.Read("MapName", MapName);
    row.Read("BossMapName", BossMapName);
}

void CdkData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("Cdk", Cdk);
    row.Read("CdkId", CdkId);
    row.Read("CdkType", CdkType);
    row.Read("CdkParam", CdkParam);
    row.Read("CdkCount", CdkCount);
    row.Read("Channel", Channel);
}

void CityData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("Exp", Exp);
}

void MileageData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("FreeType", FreeType);
    row.Read("FreeAmount", FreeAmount);
    row.Read("VideoType", VideoType);
    row.Read("VideoAmount", VideoAmount);
}

void RankData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("NickName", NickName);
}

int RemoteConfig::ValueOf(std::string_view key) {
    const std::vector<RemoteConfig>& rows = GetDataByType(key);
    // A table that is not loaded also gives an empty list, and so ends here too.
    if (rows.empty()) detail::ThrowTableError(TableName, "has no row of the Type " + std::string(key));
    // The number is kept as text in Name: "30" gives 30.
    return rows.front().NameNumber();
}

void SkinStageRewardData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("Play_count", Play_count);
}

void SnackSkinData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("BuyType", BuyType);
    row.Read("Spend", Spend);
    row.Read("Image", Image);
    row.Read("Show", Show);
    row.Read("IsBoss", IsBoss);
    row.Read("Unlockindex", Unlockindex);
    row.Read("NickName", NickName);
}

void TitleData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("Label", Label);
}

void WorldRankingRewardData::Read(const RowReader& row) {
    DataRow::Read(row);
    row.Read("Reward_value", Reward_value);
}

}  // namespace ravlo
