/*
 * Runs the HUD pages over a real match and checks what they show, what their buttons do and what
 * they save. Tests of the display hold the match first and then send it the events that it would
 * otherwise send itself, so that its own reports cannot overwrite the ones under test. Tests of
 * the start countdown and of stopped time use the match while it runs. Several close a page while
 * something is still pending, since rewards and callbacks have to arrive without it.
 */
#include "engine/render/camera.h"
#include "framework/events/time_manager.h"
#include "hud_fixture.h"
#include "support/canned_boards.h"
#include "support/log_watch.h"
#include "ui/match/rank_board.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

// Five rivals, with the player put at that place if it is above 0.
Ranking WithPlayerAt(const Match& match, int place) {
    Ranking ranks;
    for (const AISnakeRoleCtr* rival : match.standings.Rivals()) ranks.emplace_back(rival->Self());
    // Cuts or pads the list to five, however many rivals the match has. The place may therefore go
    // up to 6, which puts the player at the end; anything higher would insert beyond the list.
    ranks.resize(5);
    if (place > 0) ranks.insert(ranks.begin() + place - 1, match.Player);
    return ranks;
}

TEST_F(HudTest, TheBoardShowsThePlayerAmongTheTopThreeOrInARowOfTheirOwn) {
    HoldMatch();
    match->Player->Require<SnakeRoleCtr>().Level = 7;
    const auto report = [&](int place) {
        match->SendEventToUI(CtrEventEnum::GameRankUpdate, {WithPlayerAt(*match, place), match->Player});
    };

    report(3);
    EXPECT_FALSE(IsShown("Me"));
    EXPECT_TRUE(IsShown("Third/background"));
    EXPECT_EQ(TextOf("gm_thirdNameTxt"), "您");
    EXPECT_EQ(Element("gm_thirdTxt").Require<Text>().GetColor(), Color::Parse("#FFF14C"));

    // The player drops from third to fourth, so the third row has to lose its highlight and go
    // back to white, while the row of their own appears with place and level.
    report(4);
    EXPECT_TRUE(IsShown("Me"));
    EXPECT_FALSE(IsShown("Third/background"));
    EXPECT_EQ(Element("gm_thirdTxt").Require<Text>().GetColor(), White);
    EXPECT_EQ(TextOf("meTxt") + " " + TextOf("gm_meScoreTxt"), "第4 7");

    // Without the player in the ranking their row is hidden, although its text is still updated.
    report(0);
    EXPECT_FALSE(IsShown("Me"));
    EXPECT_EQ(TextOf("meTxt"), "第无");

    Open(UINameEnum::GamingBountyUI);
    report(4);
    // The bounty HUD shows money in place of the level. Here and on the result pages the figures
    // fit 3.5 for each level, rounded down, so level 7 gives 24.
    EXPECT_EQ(TextOf("gm_meScoreTxt"), "24");
}

TEST_F(HudTest, TheMarkerPointsAtALeaderOutOfSight) {
    HoldMatch();
    auto& page = GameUICtr::Instance().FindPage(UINameEnum::Gaming)->UITransform();
    const auto report = [&](Vec2 leader) {
        // The leader is given as a point on the page and converted to screen coordinates, which is
        // how the event carries it.
        match->SendEventToUI(CtrEventEnum::UpdateNoOneTip, {Vec3(page.LocalToScreen(leader), 0), match->camera});
    };

    for (const Vec2 way : {Vec2(1, 0), Vec2(0, -1)}) {
        report(way * 5000.0f);
        // The marker stops 150 units inside the edge it points at. On a page 1000 wide, a leader
        // far to the right would put it at x = 350 from the centre.
        const Vec2 expected = way * (page.Size() / 2.0f - 150.0f);
        EXPECT_TRUE(IsShown("gm_NoOne"));
        EXPECT_LT(glm::distance(Element("gm_NoOne").Require<Rect>().AnchoredPosition(), expected), 0.1f);
        // Turning the right-hand axis by the arrow's rotation gives the direction in which it
        // points.
        EXPECT_LT(glm::distance(Vec2(Element("gm_NoOneArr").LocalRotation() * Axis::Right), way), 0.01f);
    }
    report({300, 600});
    EXPECT_FALSE(IsShown("gm_NoOne"));
}

TEST_F(HudTest, AMatchThatEndsDuringTheStartCountdownNeverShowsThePauseButton) {
    // The match must not be held here, since HoldMatch runs for 1.5 seconds, by which time the
    // countdown is over.
    StartMatch();
    KillPlayer();
    Tap("gameover_cancelBtn");
    ASSERT_TRUE(IsShown("gm_StartCountdown"));

    RunSeconds(1.5);
    EXPECT_FALSE(IsShown("gm_StartCountdown"));
    EXPECT_FALSE(IsShown("gm_settingsBtn"));
}

TEST_F(HudTest, AnItemVideoHoldsTheMatchAndPaysOnceEvenAfterTheHudHasGone) {
    StartMatch();
    Tap("gm_magnetProp2Btn");
    // The second tap meets the pending video and must not start another.
    Tap("gm_magnetProp2Btn");
    EXPECT_EQ(channel.PendingVideos(), 1);
    EXPECT_EQ(Time::Scale(), 0);

    GameUICtr::Instance().CloseUI(UINameEnum::Gaming);
    // Lets the closing take effect, so that the reward arrives when there is no HUD left.
    RunFrames();
    channel.FinishVideo();
    RunFrames();
    EXPECT_EQ(player.GetItem(PlayerInfoMode::GamingMagnet), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, ABoostIsOfferedUntilItHasBeenTaken) {
    Configure("GamingProp", "1");
    HoldMatch();
    const auto& role = match->Player->Require<SnakeRole>();

    Tap("gm_speedPropBtn");
    channel.FailVideo();
    RunFrames();
    // A factor of 1 means no boost. The failed video leaves it there and the button stays, which
    // the next tap relies on.
    EXPECT_EQ(role.OutPropSpeedUp, 1);
    Tap("gm_speedPropBtn");
    channel.FinishVideo();
    RunFrames();
    EXPECT_GT(role.OutPropSpeedUp, 1);
    EXPECT_FALSE(IsShown("gm_speedPropBtn"));

    // As a HUD finds it after a boost taken in the menu.
    GameUICtr::Instance().CloseAll();
    Open(UINameEnum::Gaming);
    EXPECT_FALSE(IsShown("gm_speedPropBtn"));
    EXPECT_TRUE(IsShown("gm_magnetPropBtn"));
}

TEST_F(HudTest, TheCityKeepsTheBestFinalPlace) {
    HoldMatch();
    // A lower place is better, so 6 after 5 leaves the record alone and 2 replaces it.
    for (const auto [place, record] : {std::pair{5, 5}, {6, 5}, {2, 2}}) {
        GameUICtr::Instance().CloseAll();
        Open(UINameEnum::GamingCityUI);
        // Each HUD starts the match anew, which would then report rankings of its own.
        TimeManager::Instance().ClearTime(match);
        const Ranking ranks = WithPlayerAt(*match, place);
        // First place is reported in passing before the final ranking. A HUD that saved the best
        // place of the whole match would record 1 and fail.
        match->SendEventToUI(CtrEventEnum::GameRankUpdate, {WithPlayerAt(*match, 1), match->Player});
        match->SendEventToUI(CtrEventEnum::GameRankUpdate, {ranks, match->Player});
        match->SendEventToUI(CtrEventEnum::GameResult, {GameResultReason::TimeOut, ranks});
        AwaitPage(UINameEnum::Result2UI);
        EXPECT_EQ(player.GetItem(PlayerInfoMode::CityMaxRank), record) << "after place " << place;
    }
}

TEST_F(HudTest, MatchingLeadsOnEvenIfItIsClosedEarlyOrCannotShowItsCrowd) {
    HoldMatch();
    LoadBoards({{.uid = "me", .score = 1, .isSelf = true, .userName = "Ann"}});
    match->gamingData.AIName = {"Bo", "Cy"};
    int calls = 0;
    Open(UINameEnum::Matching2UI, {GameMode::City, [&] { ++calls; }});
    // The crowd is the two names and the player, hence 3.
    EXPECT_EQ(TextOf("mc_list/name") + TextOf("mc_allCount"), "Ann/3");
    // Closing the page early must not lose the callback, which still comes once its time is up.
    GameUICtr::Instance().CloseUI(UINameEnum::Matching2UI);
    RunSeconds(3.1);
    EXPECT_EQ(calls, 1);

    const LogWatch log;
    // The added names are empty; what matters is their number, which is more than the page can
    // show. It closes within three frames and the callback still arrives.
    match->gamingData.AIName.resize(500);
    GameUICtr::Instance().OpenUI(UINameEnum::MatchingUI, {GameMode::Classic, [&] { ++calls; }});
    RunFrames(3);
    EXPECT_FALSE(IsOpen(UINameEnum::MatchingUI));
    RunSeconds(7);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ravlo
