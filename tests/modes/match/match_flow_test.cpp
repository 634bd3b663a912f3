// The states of a match: the clock, extra time, pauses, deaths and the end.
#include "framework/scenes/sound_manager.h"
#include "match_fixture.h"

namespace ravlo {
namespace {

using namespace engine;
using MatchFlow = MatchTest;

TEST_F(MatchFlow, CountsDownOffersExtraTimeAndEnds) {
    // The clock and the number of extensions are set before the scene opens. With 5 seconds the
    // first event heard is "time 4", as StartStill has already emptied the log.
    sdk.limited = 5;
    sdk.GameAddTimeCount = 2;
    StartStill();
    test::RunSeconds(20);
    EXPECT_EQ(Heard(),
              "time 4, show 4, count 4, time 3, count 3, time 2, count 2, time 1, count 1, time 0, offer 0 0, hide");

    // Extra time sets the snakes moving again, so the player is protected from a death that would
    // add events of its own.
    Player().Invincible = true;
    Send(UIEventEnum::GameAddGameTime, {2});
    EXPECT_TRUE(Player().snakeRole->IsMoving());
    test::RunSeconds(20);
    // The second number of an offer counts the extensions already taken, hence "0 0" before and "0
    // 1" here.
    EXPECT_EQ(Heard(), "time 2, time 1, count 1, time 0, offer 0 1, hide");

    Send(UIEventEnum::GameCancelAddGameTime);
    EXPECT_EQ(Heard(), "TimeOut");
    EXPECT_TRUE(std::ranges::is_sorted(log->ranking, std::greater{},
                                       [](Handle<Object> head) { return head->Require<SnakeRoleCtr>().Level; }));
}

TEST_F(MatchFlow, TheCityHasNoCountdownButTakesExtraTime) {
    sdk.city = 4;
    sdk.CityAddTimeCount = 1;
    StartStill(SceneName::City);
    test::RunSeconds(5);
    Send(UIEventEnum::GameAddGameTime, {1});
    Freeze();
    test::RunSeconds(5);
    // The clock of 4 is first heard at 2, because its step to 3 falls within StartStill's half
    // second. One extension is allowed, so the second zero ends the match without another offer.
    EXPECT_EQ(Heard(), "time 2, time 1, time 0, offer 4 0, hide, time 1, time 0, TimeOut");
}

TEST_F(MatchFlow, APauseHoldsOnlyARunningMatchAndResumesOnlyWhatItHeld) {
    // Sends a pause and a resume together. A state that neither may touch comes back unchanged.
    const auto stateAfterPause = [&] {
        Send(UIEventEnum::GameStop);
        Send(UIEventEnum::GameRecovery);
        return match->State();
    };
    sdk.limited = 2;
    sdk.GameAddTimeCount = 1;
    Open();
    EXPECT_EQ(stateAfterPause(), GameState::Read);

    Start();
    Send(UIEventEnum::GameStop);
    const Vec3 pausedAt = match->Player->Position();
    test::RunSeconds(5);
    EXPECT_EQ(match->CurTime, 2);
    EXPECT_EQ(match->Player->Position(), pausedAt);
    EXPECT_EQ(stateAfterPause(), GameState::Start);

    KillPlayer();
    // Death has stopped the match by itself, so a resume from the pause must not set it going
    // again.
    EXPECT_EQ(stateAfterPause(), GameState::Stop);
    Send(UIEventEnum::GamePlayerNormalRevive);
    // Three seconds outlast the clock of 2, which brings the match to its offer of extra time.
    test::RunSeconds(3);
    EXPECT_EQ(stateAfterPause(), GameState::Stop) << "during the offer of extra time";

    Send(UIEventEnum::GameCancelAddGameTime);
    Heard();
    EXPECT_EQ(stateAfterPause(), GameState::Result);
    test::RunSeconds(3);
    EXPECT_EQ(Heard(), "") << "a finished match is booked once";
}

TEST_F(MatchFlow, ARevivedPlayerIsProtectedForThreeSeconds) {
    StartStill();
    for (const auto& [request, speedUp] :
         {std::pair(UIEventEnum::GamePlayerRevive, 1.5f), std::pair(UIEventEnum::GamePlayerNormalRevive, 1.0f)}) {
        KillPlayer();
        EXPECT_EQ(match->standings.RoleList.size(), 48);
        Send(request);
        // The repeated request must do nothing: the count returns to 49, not 50.
        Send(request);
        EXPECT_EQ(match->standings.RoleList.size(), 49);
        EXPECT_TRUE(Player().snakeRole->IsMoving());
        Freeze();
        // 2.9 and then 0.2 seconds fall on either side of the three seconds of protection.
        test::RunSeconds(2.9);
        EXPECT_TRUE(Player().Invincible);
        EXPECT_EQ(Player().snakeRole->SpeedUp, speedUp);
        test::RunSeconds(0.2);
        EXPECT_FALSE(Player().Invincible);
        EXPECT_EQ(Player().snakeRole->SpeedUp, 1);
    }

    // At 500 the player leads, and the final ranking must still list it first although it has
    // died.
    SetLevel(Player(), 500);
    Heard();
    KillPlayer();
    Send(UIEventEnum::GameNoRevive);
    Send(UIEventEnum::GamePlayerRevive);
    EXPECT_EQ(Heard(), "death 0 2, BeEat");
    EXPECT_EQ(log->ranking.front(), match->Player);
    EXPECT_EQ(match->State(), GameState::Result);
}

TEST_F(MatchFlow, ADeadRivalReturnsShortButAsStrongAwayFromThePlayer) {
    StartStill();
    Send(UIEventEnum::GameStop);
    match->Player->SetPosition({150, 0, 150});
    std::map<std::string, int> skins;
    for (AISnakeRoleCtr* rival : Rivals()) {
        SetLevel(*rival, 300);
        // Skins are kept by nickname, which is how a returned rival is matched with the one that
        // died.
        skins[rival->NickName] = rival->snakeRole->SkinIndex;
        Player().snakeRole->AttackHead(rival->Self());
    }
    // Nobody is back after 9.9 seconds and at least one is after 10.1. The 9 seconds that follow
    // leave time for all 48, up to 19.1.
    test::RunSeconds(9.9);
    EXPECT_TRUE(Rivals().empty());
    test::RunSeconds(0.2);
    ASSERT_FALSE(Rivals().empty());
    EXPECT_TRUE(Rivals().front()->Invincible);
    test::RunSeconds(9);

    ASSERT_EQ(Rivals().size(), 48);
    for (const AISnakeRoleCtr* rival : Rivals()) {
        const Vec3 place = rival->Self().Position();
        EXPECT_EQ(rival->Level, 300);
        EXPECT_EQ(rival->snakeRole->Length(), 4);
        EXPECT_EQ(rival->snakeRole->SkinIndex, skins.at(rival->NickName));
        EXPECT_FALSE(rival->snakeRole->IsMoving());
        // Equal distances on x and z put each rival on a diagonal of the map. The player stands at
        // 150, 150, so the quarter where both are positive must stay empty.
        EXPECT_NEAR(std::abs(place.x), std::abs(place.z), 0.01f);
        EXPECT_FALSE(place.x > 0 && place.z > 0);
    }
}

TEST_F(MatchFlow, TheThemedMusicPlaysExactlyWhileTheMatchRuns) {
    const auto isPlaying = [] { return SoundManager::Instance().HasMusic("bimbalBgm"); };
    Open(SceneName::Bimbal);
    EXPECT_FALSE(isPlaying());
    Start();
    EXPECT_TRUE(isPlaying());
    // Death silences the music at once, without a frame in between, and the revival brings it back
    // just as directly.
    KillPlayer();
    EXPECT_FALSE(isPlaying());
    Send(UIEventEnum::GamePlayerRevive);
    EXPECT_TRUE(isPlaying());
}

}  // namespace
}  // namespace ravlo
