// The mode selection page and the lobbies.
#include "engine/core/clock.h"
#include "framework/saves/period_record.h"
#include "framework/tables/rows.h"
#include "support/log_watch.h"
#include "support/page_fixture.h"
#include "ui/common/game_page.h"

namespace ravlo {
namespace {

using namespace test;
using Saved = PlayerInfoMode;

// Every test starts in the menu at noon on a fixed Wednesday, so moving the clock decides which
// day or week a play or record falls in. The tests change saved values, settings or the clock
// first and then open the page, because they check what it shows on opening.
class ModeEntries : public PageTest {
protected:
    ModeEntries() {
        SetClock(wednesday);
        BootToMenu();
    }

    static void SetClock(DateTime now) { engine::Clock::Simulate(now.Stamp()); }
    static bool IsLeaving() { return SceneController::Instance().IsChanging(); }

    // Sees an entry into a match through and returns to the menu. It must follow a tap that has
    // already begun the scene change, or the first assertion fails. A failed ASSERT ends this
    // helper but not the test that called it.
    static void ComeBack() {
        ASSERT_TRUE(IsLeaving());
        ASSERT_TRUE(RunUntil([] { return !IsLeaving(); }));
        RunSeconds(1);
        GamePage::BackToMenu();
        AwaitPage(UINameEnum::Main);
    }

    const DateTime wednesday{2026, 1, 7, 12};
};

TEST_F(ModeEntries, LocksSwallowTapsUntilEnoughMatchesHaveBeenStarted) {
    const struct {
        int matches;
        // The locked modes, joined in the order in which the loop below asks for them. With 3
        // matches all four are locked, with 4 to 9 Endless alone, and with 10 none.
        std::string_view locked;
    } cases[] = {{3, "BimbalBountyEndlessCity"}, {4, "Endless"}, {9, "Endless"}, {10, ""}};
    for (const auto& [matches, locked] : cases) {
        player.SetItem(Saved::GameCount, matches);
        Open(UINameEnum::ModeUI);
        std::string covered;
        for (const std::string mode : {"Bimbal", "Bounty", "Endless", "City"}) {
            // This asks whether a pointer gets through to the button, so a lock that is drawn but
            // lets taps pass would count as open.
            if (!engine::Pointers::Reaches(Element("main_play" + mode + "Btn"))) covered += mode;
        }
        EXPECT_EQ(covered, locked) << matches;
    }
}

TEST_F(ModeEntries, TheExpertModeLiftsTheLocks) {
    Open(UINameEnum::ModeUI);
    EXPECT_EQ(TextOf("md_Endless/locklab"), "玩10次解锁");
    // The video is run through the SDK manager instead of a button. The count of matches stays as
    // it was, so the lock goes because of the video.
    SDKManager::Instance().OpenVideo();
    SDKManager::Instance().SuccessVideo();
    Open(UINameEnum::ModeUI);
    EXPECT_FALSE(IsShown("md_Endless/lock"));
}

TEST_F(ModeEntries, CardsShowTheirOwnBossAndThisWeeksRecords) {
    // The two tables that come with the game climb alike.
    const_cast<BossStageBimbalData&>(BossStageBimbalData::GetAllData().back()).Type = "777";
    // At this level both cards show the last row of their table, and the changed Type tells the
    // two rows apart.
    player.SetItem(Saved::Level, 5000);
    player.SetItem(Saved::BimbalLevel, 5000);
    records::Bounty.Add(70);
    // Late on Sunday the 70 earned on Wednesday still counts. Midnight an hour later begins Monday
    // and a new week, so the card returns to $0.
    SetClock({2026, 1, 11, 23});
    Open(UINameEnum::ModeUI);
    EXPECT_EQ(TextOf("boss_level"), BossStageData::GetAllData().back().Type + "级");
    EXPECT_EQ(TextOf("bimbalboss_level"), "777级");
    EXPECT_EQ(TextOf("bounty_level"), "$70");
    EXPECT_EQ(TextOf("city_level"), "第 999 名");

    SetClock({2026, 1, 12});
    Open(UINameEnum::ModeUI);
    EXPECT_EQ(TextOf("bounty_level"), "$0");
}

TEST_F(ModeEntries, FreePlaysRunOutAndReturnTheNextDay) {
    player.SetItem(Saved::GameCount, 10);
    Configure("EndlessFreeCount", "2");
    for (int play = 0; play < 2; ++play) {
        Open(UINameEnum::ModeUI);
        EXPECT_FALSE(IsShown("main_playEndlessBtn/video"));
        Tap("main_playEndlessBtn");
        ComeBack();
    }
    Open(UINameEnum::ModeUI);
    EXPECT_TRUE(IsShown("main_playEndlessBtn/video"));
    // The third tap is past the two free plays and asks for a video. When that fails nobody
    // enters, so the clicks come to 3 but the entries stay at 2.
    Tap("main_playEndlessBtn");
    channel.FailVideo();
    EXPECT_FALSE(IsLeaving());
    EXPECT_EQ(player.GetItem(Saved::EndlessClickCount), 3);
    EXPECT_EQ(player.GetItem(Saved::EndlessEventCount), 2);

    SetClock(wednesday.AddDays(1));
    Open(UINameEnum::ModeUI);
    EXPECT_FALSE(IsShown("main_playEndlessBtn/video"));
}

TEST_F(ModeEntries, APendingVideoHoldsEveryPlayButtonAndEntersEvenIfThePageHasClosed) {
    player.SetItem(Saved::GameCount, 10);
    Open(UINameEnum::ModeUI);
    const LogWatch log;
    // The first tap starts a video and the other three meet it while it is pending. They leave no
    // click event either, as the list at the end shows.
    for (const std::string mode : {"Bimbal", "Bimbal", "Bounty", "Noraml"}) Tap("main_play" + mode + "Btn");
    EXPECT_FALSE(IsLeaving());
    // The page closes before the video ends, so the entry cannot depend on the page still being
    // there.
    Tap("md_closeBtn");
    channel.FinishVideo();
    EXPECT_TRUE(IsLeaving());
    EXPECT_EQ(player.GetItem(Saved::BimbalCount), 1);

    auto events = log.Lines();
    std::erase_if(events,
                  [](const std::string& line) { return !line.starts_with("enter_") && !line.starts_with("ad_"); });
    EXPECT_THAT(events, testing::ElementsAre("enter_bimbal_click", "ad_watch_click", "ad_watch_start",
                                             "ad_watch_finish", "enter_bimbal"));
}

TEST_F(ModeEntries, ALobbyGivesOneFreePlayADayWhateverTheConfiguration) {
    for (const std::string mode : {"Endless", "Bounty", "City"}) {
        SCOPED_TRACE(mode);
        const std::string lobby = "Box_" + mode + "UI";
        // The previous turn ended on Thursday, so each mode goes back to Wednesday for its own
        // first play.
        SetClock(wednesday);
        player.SetItem(mode + "Score", 42);
        Open(lobby);
        EXPECT_EQ(TextOf("el_level"), mode == "Endless" ? "Lv42" : "$42");
        Tap("el_playBtn");
        ComeBack();

        Open(lobby);
        EXPECT_TRUE(IsShown("el_playBtn/video"));
        Tap("el_playBtn");
        // A failed video is not counted as a play, so the count stays at the 1 from the free one.
        channel.FailVideo();
        EXPECT_EQ(player.GetItem(mode + "Count", 0), 1);

        SetClock(wednesday.AddDays(1));
        Open(lobby);
        EXPECT_FALSE(IsShown("el_playBtn/video"));
        Tap("el_closeBtn");
    }
}

TEST_F(ModeEntries, ALobbyLeadsToTheLeaderboardByWayOfTheConsentPage) {
    Open(UINameEnum::BountyUI);
    Tap("el_rankBtn");
    AwaitPage(UINameEnum::RankConfirmUI);
    EXPECT_TRUE(IsOpen(UINameEnum::BountyUI));
}

}  // namespace
}  // namespace ravlo
