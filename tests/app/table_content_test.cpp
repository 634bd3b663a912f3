// What the game takes for granted about the rows of its tables.
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "framework/tables/rows.h"
#include "framework/util/built_in_head.h"
#include "support/tables.h"

namespace ravlo {
namespace {

using engine::Assets::Document;
using testing::Contains;

class TableContent : public testing::Test {
protected:
    // Loaded anew for every test, before its body reads any rows.
    TableContent() { test::LoadTables(); }
};

// The field may be a data member, such as Id, or a method, such as BossSkin, as std::invoke
// accepts both. Comparing the size of the set with the number of rows shows whether values repeat,
// and its sorted order is what lets the tests use ElementsAre.
template <class Rows, class Field>
auto Distinct(const Rows& rows, Field field) {
    std::set<std::remove_cvref_t<std::invoke_result_t<Field, const typename Rows::value_type&>>> values;
    for (const auto& row : rows) values.insert(std::invoke(field, row));
    return values;
}

// Looks for two neighbours that are not in order. Equal neighbours count as such, so 3, 5, 5
// fails. Tables with no row or one row pass.
template <class Rows, class Field, class Order = std::less<>>
bool IsStrictlyOrdered(const Rows& rows, Field field, Order order = {}) {
    return std::ranges::adjacent_find(rows, std::not_fn(order), field) == rows.end();
}

// Run for both stage tables. A failed ASSERT leaves just this function, so the other table is
// still checked, and the trace tells which one a failure belongs to.
template <class Table>
void CheckStages() {
    SCOPED_TRACE(Table::TableName);
    const auto& stages = Table::GetAllData();
    ASSERT_EQ(stages.size(), 30u);
    EXPECT_TRUE(IsStrictlyOrdered(stages, &StageRow::BossLevel));
    EXPECT_GE(Distinct(stages, &StageRow::MapName).size(), 6u);
    // A stage number past the end leads to the last row, so 999 gives stage 30.
    EXPECT_EQ(Table::ForStage(999).Id, stages.back().Id);
    // The Ids run from 1 without gaps, matching the position of the row plus one.
    for (int id = 1; const StageRow& stage : stages) {
        EXPECT_EQ(stage.Id, id++);
        EXPECT_EQ(SnackSkinData::GetDataById(stage.BossSkin()).IsBoss, 1);
        // Reading the two floor templates is enough to show that they exist; nothing is built.
        EXPECT_NO_THROW(Document("ArtResources/Prefabs/Plane/" + stage.MapName));
        EXPECT_NO_THROW(Document("ArtResources/Prefabs/Plane/" + stage.BossMapName));
    }
}

TEST_F(TableContent, StagesGrowHarderAndHaveTheirBossesAndFloors) {
    CheckStages<BossStageData>();
    CheckStages<BossStageBimbalData>();
    EXPECT_GE(Distinct(BossStageData::GetAllData(), &StageRow::BossSkin).size(), 5u);
}

TEST_F(TableContent, TheShopHasSixSkinsATierSoldInEveryWay) {
    const auto& skins = SnackSkinData::GetAllData();
    // Skin 304 comes first and, as the price check below demands, is the one skin on show without
    // a price.
    EXPECT_EQ(skins.front().Id, 304);
    EXPECT_EQ(SnackSkinData::GetDataById(305).Show, 1);
    // As many distinct Ids as rows means that no Id is used twice.
    EXPECT_THAT(Distinct(skins, &DataRow::Id),
                testing::AllOf(testing::SizeIs(skins.size()), testing::Not(Contains(0))));
    EXPECT_EQ(Distinct(skins, &SnackSkinData::NickName).size(), skins.size());
    for (const char* tier : {"Common", "Rare", "Epic"}) {
        std::vector<SnackSkinData> onSale;
        for (const SnackSkinData& skin : skins) {
            if (skin.Type != tier || skin.Show != 1) continue;
            EXPECT_EQ(skin.Spend > 0, skin.Id != 304) << skin.Id;
            onSale.push_back(skin);
        }
        EXPECT_GE(onSale.size(), 6u) << tier;
        // The set is sorted, so this asks for exactly these three ways of buying in each tier and
        // rejects any other.
        EXPECT_THAT(Distinct(onSale, &SnackSkinData::BuyType), testing::ElementsAre("Gem", "GemVideo", "Video"));
    }
}

TEST_F(TableContent, TheLadderAndTheMilestonesAreClimbedInOrder) {
    const auto& rivals = RankData::GetAllData();
    EXPECT_GE(rivals.size(), 100u);
    EXPECT_EQ(Distinct(rivals, &RankData::NickName).size(), rivals.size());
    EXPECT_TRUE(IsStrictlyOrdered(rivals, &RankData::Score, std::greater()));
    // The scores fall from row to row, so a last score above 0 means that all are.
    EXPECT_GT(rivals.back().Score(), 0);

    const auto& tiers = WorldRankingRewardData::GetAllData();
    ASSERT_GE(tiers.size(), 10u);
    // These Ids start at 0, unlike those of the stages.
    for (int id = 0; const auto& tier : tiers) EXPECT_EQ(tier.Id, id++);
    // The first tier must ask for a place that exists on the ladder. From there the places fall to
    // 1 while the rewards rise.
    EXPECT_LE(tiers.front().PlaceNeeded(), std::ssize(rivals));
    EXPECT_EQ(tiers.back().PlaceNeeded(), 1);
    EXPECT_TRUE(IsStrictlyOrdered(tiers, &WorldRankingRewardData::PlaceNeeded, std::greater()));
    EXPECT_TRUE(IsStrictlyOrdered(tiers, &WorldRankingRewardData::Reward_value));

    const auto& milestones = MileageData::GetAllData();
    EXPECT_TRUE(IsStrictlyOrdered(milestones, &MileageData::ScoreNeeded));
    // Both values have to occur, and no others may.
    EXPECT_THAT(Distinct(milestones, &MileageData::FreeType), testing::ElementsAre(0, 1));
    EXPECT_THAT(Distinct(milestones, &MileageData::VideoType), testing::ElementsAre(0, 1));
}

TEST_F(TableContent, TheSmallTablesAreFilledAndTheAvatarsDiffer) {
    EXPECT_THAT(Distinct(CdkData::GetAllData(), &DataRow::Type), testing::ElementsAre("0"));
    for (const char* key : {"L_B_SPEED", "L_B_MAGNET"}) EXPECT_GT(RemoteConfig::ValueOf(key), 0);
    EXPECT_FALSE(TitleData::GetAllData().empty());
    for (const auto& reward : SkinStageRewardData::GetAllData())
        EXPECT_TRUE(SnackSkinData::FindDataById(reward.NameNumber()));

    // Compares the contents of the files, not their names: two equal pictures would merge in the
    // set and leave fewer than 13. Adding a head means raising that number too.
    std::set<std::string> avatars;
    for (int i = 0; i < BuiltInHeadCount; ++i)
        avatars.insert(engine::Assets::Read("UI/UIAssets/" + BuiltInHead(i) + ".png"));
    EXPECT_EQ(avatars.size(), 13u);
}

}  // namespace
}  // namespace ravlo
