// The row types of the eleven configuration tables in assets/Data/.
#pragma once

#include "framework/tables/data_base.h"

namespace ravlo {

// Id is the stage number, from 1.
struct StageRow : DataRow {
    int BossLevel() const { return TypeNumber(); }
    int BossSkin() const { return NameNumber(); }
    void Read(const RowReader& row);

    std::string MapName;      // the arena's floor, under "Plane/"
    std::string BossMapName;  // the showdown's
};

template <class T>
struct StageTable : StageRow, DataBase<T> {
    // Past the last stage, the last one is played again.
    static const T& ForStage(int stage) {
        const int last = static_cast<int>(T::GetAllData().size());
        return T::GetDataById(stage < 1 ? 1 : stage > last ? last : stage);
    }
};

struct BossStageData : StageTable<BossStageData> {
    static constexpr std::string_view TableName = "BossStageData";
};

struct BossStageBimbalData : StageTable<BossStageBimbalData> {
    static constexpr std::string_view TableName = "BossStageBimbalData";
};

// A gift code. Type is the kind of reward: "0" for coins.
struct CdkData : DataRow, DataBase<CdkData> {
    static constexpr std::string_view TableName = "CdkData";
    void Read(const RowReader& row);

    std::string Cdk;
    int CdkId = 0;
    int CdkType = 0;
    int CdkParam = 0;  // coins
    int CdkCount = 0;
    std::string Channel;
};

// A kind of edible city object. Id ends the object's name, and Name is the kind, such as "Building".
struct CityData : DataRow, DataBase<CityData> {
    static constexpr std::string_view TableName = "CityData";
    int LevelNeeded() const { return TypeNumber(); }
    void Read(const RowReader& row);

    int Exp = 0;
};

// A score milestone. A reward's type is 0 for coins and 1 for gems.
struct MileageData : DataRow, DataBase<MileageData> {
    static constexpr std::string_view TableName = "MileageData";
    int ScoreNeeded() const { return NameNumber(); }
    void Read(const RowReader& row);

    int FreeType = 0;
    int FreeAmount = 0;
    int VideoType = 0;
    int VideoAmount = 0;
};

// A rival on the offline ladder, who also lends a name to a computer snake.
struct RankData : DataRow, DataBase<RankData> {
    static constexpr std::string_view TableName = "RankData";
    int Score() const { return NameNumber(); }
    void Read(const RowReader& row);

    std::string NickName;
};

// A numeric setting, whose key is Type.
struct RemoteConfig : DataRow, DataBase<RemoteConfig> {
    static constexpr std::string_view TableName = "RemoteConfig";
    // That of the key's first row. A key that no row has is an error.
    static int ValueOf(std::string_view key);
};

struct SkinStageRewardData : DataRow, DataBase<SkinStageRewardData> {
    static constexpr std::string_view TableName = "SkinStageRewardData";
    void Read(const RowReader& row);

    int Play_count = 0;
};

// A skin. Id ends the names of its templates, and Type is its tier: "Common", "Rare" or "Epic".
struct SnackSkinData : DataRow, DataBase<SnackSkinData> {
    static constexpr std::string_view TableName = "SnackSkinData";
    void Read(const RowReader& row);

    std::string BuyType;  // "Gem", "Video" or "GemVideo"
    int Spend = 0;        // gems or videos
    std::string Image;
    int Show = 0;  // 1 when it is in the shop
    int IsBoss = 0;
    int Unlockindex = 0;  // the order in which "GemVideo" skins are offered
    std::string NickName;
};

struct TitleData : DataRow, DataBase<TitleData> {
    static constexpr std::string_view TableName = "TitleData";
    void Read(const RowReader& row);

    std::string Label;
};

// A reward for a place on the offline ladder. Id counts the tiers from 0.
struct WorldRankingRewardData : DataRow, DataBase<WorldRankingRewardData> {
    static constexpr std::string_view TableName = "WorldRankingRewardData";
    int PlaceNeeded() const { return NameNumber(); }
    void Read(const RowReader& row);

    int Reward_value = 0;  // coins
};

}  // namespace ravlo
