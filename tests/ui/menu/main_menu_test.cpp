/*
 * Checks what the main menu shows and sells: the gift countdown, the stage and its boss level, the
 * red dot, and the boosts paid for with coins or a video. Remote values are set with Configure,
 * and those that a test needs are set before BootToMenu. After that the tests change the saved
 * player or the clock, refresh or reopen the page and read its elements. The last test follows a
 * boost out of the menu into the match that it was bought for.
 */
#include "engine/core/clock.h"
#include "framework/saves/gift_modes.h"
#include "framework/tables/rows.h"
#include "modes/gaming_manager.h"
#include "modes/menu_boosts.h"
#include "snake/rules/snake_role_ctr.h"
#include "support/log_watch.h"
#include "support/page_fixture.h"
#include "ui/common/game_page.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

using MainMenu = PageTest;

TEST_F(MainMenu, TheGiftCountdownShowsMinutesWheneverItShowsHours) {
    BootToMenu();
    const TimeStamp end = GiftMode().GetItem(GiftMode::GiftTime) + 6 * MillisecondsPerHour;
    // Sets the clock to so many seconds before the gift ends and opens the page anew, so that the
    // text is worked out from that moment.
    const auto showWithSecondsLeft = [end](int seconds) {
        Clock::Simulate(end - seconds * MillisecondsPerSecond);
        GameUICtr::Instance().OpenUI(UINameEnum::Main);
    };
    // Leading units are dropped but inner zeros stay, without padding: 18007 seconds give 5:0:7
    // and 60 give 1:0.
    for (const auto& [seconds, text] : {std::pair{5 * 3600 + 7, "5:0:7"}, {3599, "59:59"}, {60, "1:0"}, {9, "9"}}) {
        showWithSecondsLeft(seconds);
        EXPECT_EQ(TextOf("main_gifttime"), text);
    }
    // The last case left 9 seconds. After 7 of them the button is still there; 4 more pass the end
    // by 2 seconds and it goes.
    RunSeconds(7);
    EXPECT_TRUE(IsShown("main_giftBtn"));
    RunSeconds(4);
    EXPECT_FALSE(IsShown("main_giftBtn"));
}

TEST_F(MainMenu, TheStageStopsAtTheTablesEndAndRemoteBossLevelsReachOnlySoFar) {
    Configure("BossLevels", "11;22");
    BootToMenu();
    const BossStageData& last = BossStageData::GetAllData().back();
    // The remote list has two entries, so stage 2 takes 22 from it while stage 3 falls back to the
    // table. A saved level of 999 lies past the table and shows its last row.
    for (const auto& [saved, stage, boss] :
         {std::tuple{2, 2, 22}, {3, 3, BossStageData::GetDataById(3).BossLevel()}, {999, last.Id, last.BossLevel()}}) {
        player.SetItem(PlayerInfoMode::Level, saved);
        GamePage::RefreshMainPage();
        EXPECT_EQ(TextOf("bossTxt"), fmt::format("第 {} 关", stage));
        EXPECT_EQ(TextOf("bossLevelTex"), fmt::format("Lv {}", boss));
    }
}

TEST_F(MainMenu, TheRedDotShowsWhileALadderRewardWaits) {
    BootToMenu();
    const auto hasDot = [] {
        GameUICtr::Instance().SendEventToUI(UINameEnum::Main, UIEventEnum::UpdateMileage);
        return IsShown("main_mileageBtn/RedDot");
    };
    EXPECT_FALSE(hasDot());
    player.SetItem(PlayerInfoMode::Score, 99'999'999);
    EXPECT_TRUE(hasDot());
    // An index equal to the table's size means that no tier is left to claim, so the dot goes
    // although the score still suffices.
    player.SetItem(PlayerInfoMode::RankRewardIndex, static_cast<int>(WorldRankingRewardData::GetAllData().size()));
    EXPECT_FALSE(hasDot());
}

TEST_F(MainMenu, NothingIsSoldWhileAVideoIsPendingAndOnlyAWatchedOnePays) {
    BootToMenu();
    // With no video ready this tap leaves nothing pending, so the next button is free to start its
    // own.
    channel.videoReady = false;
    Tap("main_enhanceSpeedBtn");
    channel.videoReady = true;
    Tap("main_coinPropBtn");
    channel.FailVideo();
    EXPECT_TRUE(IsShown("main_coinPropBtn"));
    EXPECT_EQ(Coins(), 0);

    Tap("main_enhanceSpeedBtn");
    // The coins arrive while the speed video is pending. Pressing again must neither spend them
    // nor start a second video, hence one pending video, speed 2 and all 800 coins at the end.
    player.SetItem(PlayerInfoMode::Coin, 800);
    Tap("main_enhanceSpeedBtn");
    Tap("main_coinPropBtn");
    ASSERT_EQ(channel.PendingVideos(), 1u);
    channel.FinishVideo();
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Speed), 2);
    EXPECT_EQ(Coins(), 800);
}

TEST_F(MainMenu, APurchaseWithCoinsIsReportedAsAWatchedVideo) {
    player.SetItem(PlayerInfoMode::Coin, 800);
    BootToMenu();
    const LogWatch log;
    Tap("main_enhanceMagnetBtn");
    // Paying with coins logs a start and a finish but no click, which sets it apart from a real
    // video in the log.
    EXPECT_EQ(log.Count("ad_watch_click"), 0);
    EXPECT_EQ(log.Count("ad_watch_start"), 1);
    EXPECT_EQ(log.Count("ad_watch_finish"), 1);
}

TEST_F(MainMenu, TheRemoteConfigurationChoosesItsOffers) {
    channel.hasMoreGame = true;
    Configure("MainProp", "1");
    Configure("VideoIconStatus", "1");
    Configure("MainVideoToast", "0");
    BootToMenu();
    EXPECT_FALSE(IsShown("main_coinPropBtn"));
    EXPECT_FALSE(IsShown("main_timeAddPropBtn/ad_icon"));
    Tap("main_timeAddPropBtn");
    Tap("main_enhanceLevelBtn");
    // Both taps stop at a dialogue, so no video may have been requested yet.
    EXPECT_EQ(channel.PendingVideos(), 0u) << "the dialogue that comes first is never confirmed";
    Tap("main_moregame");
    EXPECT_EQ(channel.requests.back(), "more games");
}

// A video that ends so many frames after the player has left for a match.
class LateBoost : public PageTest, public testing::WithParamInterface<int> {};

// Finishes the video on the first frame at which the match is active, or 60 frames later. The
// exact level catches a boost that is lost on the way as well as one applied twice.
TEST_P(LateBoost, ReachesTheMatchOnce) {
    BootToMenu();
    Tap("main_levelPropBtn");
    GamePage::LeaveFor<GamingManager>(SceneName::Game);
    ASSERT_TRUE(RunUntil([] { return SceneBase::Active<GamingManager>() != nullptr; }));
    RunFrames(GetParam());
    channel.FinishVideo();
    RunSeconds(1);
    EXPECT_EQ(SceneBase::Active<GamingManager>()->Player->Require<SnakeRoleCtr>().Level, 1 + MenuBoosts::BoostLevels);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, LateBoost, testing::Values(0, 60));

}  // namespace
}  // namespace ravlo
