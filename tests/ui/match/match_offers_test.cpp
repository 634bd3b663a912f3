// The revive and extra-time pages.
#include "hud_fixture.h"

namespace ravlo {
namespace {

using namespace test;

TEST_F(HudTest, APendingReviveHoldsTheCountdownAndCannotBeGivenUp) {
    StartMatch();
    KillPlayer();
    // The extra 0.2 keeps both readings, at 4.2 and 5.2 seconds of countdown, clear of the moment
    // at which the figure changes.
    RunSeconds(4.2);
    Tap("gameover_reviveBtn");
    // The video is pending, so this tap is ignored and the next ten seconds take nothing off the
    // countdown.
    Tap("gameover_cancelBtn");
    RunSeconds(10);
    EXPECT_EQ(TextOf("gameover_progressTxt"), "6");

    channel.FailVideo();
    // The failed video lets the countdown go on from where it stood instead of starting again.
    RunSeconds(1);
    EXPECT_EQ(TextOf("gameover_progressTxt"), "5");

    Tap("gameover_reviveBtn");
    channel.FinishVideo();
    RunFrames();
    EXPECT_FALSE(IsOpen(UINameEnum::GameOver));
    EXPECT_EQ(match->State(), GameState::Start);
}

TEST_F(HudTest, AReviveAskedForInTheLastFrameStillCounts) {
    Configure("reviveTime", "1");
    StartMatch();
    KillPlayer();
    const engine::Vec2 button = CenterOf(Element("gameover_reviveBtn"));
    // The button is pressed while time remains and released once the text reads 0. The click comes
    // with the release, so it falls at the very end of the countdown, and the video it starts must
    // still revive the player.
    PressAt(button);
    ASSERT_TRUE(RunUntil([] { return TextOf("gameover_progressTxt") == "0"; }));
    ReleaseAt(button);

    channel.FinishVideo();
    RunFrames();
    EXPECT_EQ(match->State(), GameState::Start);
}

// A remote setting and a mode, with what they should lead to: whether the player may give up, and
// the state of the match once the countdown has run out untouched.
struct Design {
    const char* setting;
    GameMode mode;
    bool mayGiveUp;
    GameState afterwards;
};

class ReviveDesignTest : public HudTest, public testing::WithParamInterface<Design> {};

TEST_P(ReviveDesignTest, DecidesTheButtonAndWhatTheCountdownEndsIn) {
    Configure("GameOverMode", GetParam().setting);
    StartMatch();
    KillPlayer();
    // Opens the page again for the mode under test. The match beneath it remains the classic one,
    // so the mode comes from this parameter alone.
    Open(UINameEnum::GameOver, {GetParam().mode, 0});
    EXPECT_EQ(IsShown("gameover_cancelBtn"), GetParam().mayGiveUp);
    ASSERT_TRUE(RunUntil([] { return !IsOpen(UINameEnum::GameOver); }));
    EXPECT_EQ(match->State(), GetParam().afterwards);
}

// The same setting gives classic a revive without a choice but lets endless give up and end.
// Setting 2 hides the button as well, yet the match ends.
INSTANTIATE_TEST_SUITE_P(Remote, ReviveDesignTest,
                         testing::Values(Design{"1", GameMode::Classic, false, GameState::Start},
                                         Design{"1", GameMode::Endless, true, GameState::Result},
                                         Design{"2", GameMode::Bounty, false, GameState::Result}));

TEST_F(HudTest, ExtraTimeComesFromTheModesList) {
    Configure("GameAddTimeSecond", "15;10;soon");
    Configure("BountyAddTimeSecond", "30");
    Configure("CityAddTimeSecond", "40");
    BootToMenu();
    const struct {
        GameMode mode;
        int earlierOffers;
        // The number of earlier offers picks the entry of the list, counted from 0. One earlier
        // offer gives 10; two reach "soon", which is no number, and three run past the end, so
        // both fall back to 20. Bimbal has no list set here and gets 20 too.
        const char* offer;
    } cases[] = {{GameMode::Classic, 1, "+10秒"}, {GameMode::Classic, 2, "+20秒"}, {GameMode::Classic, 3, "+20秒"},
                 {GameMode::Bounty, 0, "+30秒"},  {GameMode::City, 0, "+40秒"},    {GameMode::Bimbal, 0, "+20秒"}};
    for (const auto& each : cases) {
        Open(UINameEnum::GameTimeAddUI, {each.mode, each.earlierOffers});
        EXPECT_EQ(TextOf("gt_addTime"), each.offer);
    }
}

TEST_F(HudTest, ExtraTimeCannotBeDeclinedWhileItsVideoRuns) {
    Configure("limited", "2");
    Configure("GameAddTimeCount", "1");
    Configure("VideoIconStatus", "1");
    StartMatch();
    // No page is opened by hand here: the running match brings this one up itself.
    AwaitPage(UINameEnum::GameTimeAddUI);
    EXPECT_FALSE(IsShown("gt_getBtn/ad_icon"));
    Tap("gt_getBtn");
    // Had this tap been accepted, the match would not be back in its Start state after the video.
    Tap("gt_cancelBtn");
    channel.FinishVideo();
    RunFrames();
    EXPECT_EQ(match->State(), GameState::Start);
}

}  // namespace
}  // namespace ravlo
