// What the total score earns: a place on the offline ladder, and the milestones.
#include "support/page_fixture.h"
#include "ui/menu/ladder_standing.h"

namespace ravlo {
namespace {

using namespace test;

class ScoreRewards : public PageTest {
protected:
    void SetUp() override { BootToMenu(); }

    // The table lists the rivals best first.
    static int ScoreAt(int place) { return RankData::GetAllData().at(place - 1).Score(); }
    // One point more than the rival who holds the place, because an equal score ranks behind that
    // rival.
    void TakePlace(int place) { player.SetItem(PlayerInfoMode::Score, ScoreAt(place) + 1); }
};

TEST_F(ScoreRewards, AnEqualScoreStandsLastAndTheVeryPlaceOfATierEarnsIt) {
    const int needed = WorldRankingRewardData::GetDataById(0).PlaceNeeded();
    player.SetItem(PlayerInfoMode::Score, ScoreAt(needed));
    // A tie with the rival at the needed place puts the player one place below it, so the tier is
    // not yet earned. One point more is enough.
    EXPECT_EQ(LadderStanding::Current().place, needed + 1);
    EXPECT_FALSE(LadderStanding::Current().isClaimable);

    TakePlace(needed);
    EXPECT_TRUE(LadderStanding::Current().isClaimable);
}

TEST_F(ScoreRewards, TheWindowEndsWithThePlayerExceptAtTheTop) {
    struct Case {
        int place;
        std::string firstShown, ownRow;
    };
    // Three neighbours are shown. At place 10 they are 8, 9 and 10 with the player last; at places
    // 1 and 2 the window cannot start above 1, so the player moves up to the first or second row.
    for (const auto& [place, firstShown, ownRow] : {Case{1, "1", "near1"}, {2, "1", "near2"}, {10, "8", "near3"}}) {
        TakePlace(place);
        Open(UINameEnum::Rank);
        EXPECT_EQ(TextOf("near1/rankTxt"), firstShown);
        EXPECT_EQ(TextOf(ownRow + "/nameTxt"), "您");
        // The player appears in the separate top list as well, but in its first row only when
        // holding place 1.
        EXPECT_EQ(TextOf("top1/nameTxt") == "您", place == 1);
        Tap("rank_closeBtn");
    }
}

TEST_F(ScoreRewards, ATierIsPaidOnceHoweverPressesAndALateVideoInterleave) {
    TakePlace(WorldRankingRewardData::GetDataById(0).PlaceNeeded());
    Open(UINameEnum::Rank);
    Tap("rank_threeGetBtn");
    Tap("rank_rewardBtn");
    channel.FailVideo();
    Tap("rank_rewardBtn");
    Tap("rank_closeBtn");

    Open(UINameEnum::Rank);
    Tap("rank_rewardBtn");
    // None of the presses so far has paid: not during the first video, after its failure, or on
    // the reopened page.
    EXPECT_EQ(Coins(), 0);
    channel.FinishVideo();
    Tap("rank_rewardBtn");
    // The finished video pays three times the tier's value. The press after it adds nothing, and
    // the index has moved on by one tier, not two.
    EXPECT_EQ(Coins(), 3 * WorldRankingRewardData::GetDataById(0).Reward_value);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::RankRewardIndex), 1);
}

TEST_F(ScoreRewards, TheLastTierIsPaidOnce) {
    const auto& last = WorldRankingRewardData::GetAllData().back();
    TakePlace(1);
    // Setting the index to the last tier's id counts the earlier tiers as claimed. The second
    // press then finds no further tier and must neither pay again nor read past the table.
    player.SetItem(PlayerInfoMode::RankRewardIndex, last.Id);
    Open(UINameEnum::Rank);
    Tap("rank_rewardBtn");
    Tap("rank_rewardBtn");
    EXPECT_EQ(Coins(), last.Reward_value);
    EXPECT_EQ(TextOf("rank_myGoalTxt"), "第1名");
}

TEST_F(ScoreRewards, AMilestonesVideoIsPaidOnceThoughItOutlastsThePage) {
    const auto& milestone = MileageData::GetDataById(1);
    // Exactly the score needed, so the boundary itself has to count as reached.
    player.SetItem(PlayerInfoMode::Score, milestone.ScoreNeeded());
    Open(UINameEnum::MileageUI);
    Tap("mg_list/milestone1/videobtn");
    Tap("mg_closeBtn");

    Open(UINameEnum::MileageUI);
    // The video from the closed page is still running, so this tap must not lead to a second
    // payment when it ends.
    Tap("mg_list/milestone1/videobtn");
    channel.FinishVideo();
    Tap("mg_list/milestone1/videobtn");
    // Once paid, the button may not offer another video.
    EXPECT_EQ(channel.PendingVideos(), 0u);
    EXPECT_EQ(Coins(), milestone.VideoAmount);
}

}  // namespace
}  // namespace ravlo
