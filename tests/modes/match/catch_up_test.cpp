// How the computer snakes keep up with the player, and are sent after it.
#include "modes/match/catch_up.h"
#include "match_fixture.h"
#include "modes/expert_switches.h"

namespace ravlo {
namespace {

using namespace engine;
using CatchingUp = MatchTest;

// Each case puts all rivals on one level, makes a single grant call and measures the gain. A far
// snake must gain between least and most; for a near one both bounds become 0, so its level must
// not change at all.
TEST_F(CatchingUp, GrantsFollowThePlayersBandAndTheClock) {
    struct Case {
        int player, rival, second;
        int least, most;
        bool cutAI = false;
        int upgrade = 1;
    };
    // Several rows sit on either side of a limit. With a player at 201 far rivals gain 110 to 135
    // levels, with one at 200 nothing; under cutAI a rival at 49 gains and one at 50 does not.
    constexpr Case Cases[] = {
        {50, 10, 2, 0, 0},
        {50, 10, 3, 60, 85},
        {90, 60, 4, 100, 125},
        {50, 50, 4, 0, 0},
        {91, 1, 4, 0, 0},
        {200, 1, 4, 0, 0},
        {201, 190, 3, 110, 135},
        {600, 100, 2, 0, 0},
        {601, 101, 1, 0, 0},
        {601, 101, 2, 50, 150},
        {601, 101, 3, 110, 135},
        {900, 700, 4, 0, 0},
        {900, 700, 4, 110, 135, false, 10},
        {450, 49, 4, 110, 135, true},
        {450, 50, 4, 0, 0, true},
    };
    Open();
    CatchUp catchUp(*match, match->Rules, match->standings);
    // Taken once for the whole table: no frame runs inside the loop, so nobody moves and the list
    // stays valid.
    const auto far = match->standings.RivalsAmongFarthest(match->Player->Position(), 5);
    for (const Case& each : Cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - Cases);
        ExpertSwitches::CutAI = each.cutAI;
        saved.SetItem(PlayerInfoMode::InitLevel, each.upgrade);
        Player().Level = each.player;
        // Level and Exp are reset together in each case, so that an earlier grant does not leak
        // into the next gain.
        for (AISnakeRoleCtr* rival : Rivals()) rival->Level = rival->Exp = each.rival;
        catchUp.CheckPlayerLevel(each.second);
        for (AISnakeRoleCtr* rival : Rivals()) {
            const bool isFar = std::ranges::count(far, rival) > 0;
            EXPECT_GE(rival->Level - each.rival, isFar ? each.least : 0);
            EXPECT_LE(rival->Level - each.rival, isFar ? each.most : 0);
        }
    }
}

TEST_F(CatchingUp, TheBoardAndTheCrownShowTheOrderAfterTheSecondsGrants) {
    StartStill();
    SetLevel(Player(), 250);
    for (AISnakeRoleCtr* rival : Rivals()) SetLevel(*rival, 240);
    for (int second = 1; second <= 4; ++second) {
        test::RunSeconds(1);
        SCOPED_TRACE(testing::Message() << "second " << second);
        const Standings::Heads& board = log->board;
        ASSERT_FALSE(board.empty());
        EXPECT_TRUE(std::ranges::is_sorted(board, std::greater<>(),
                                           [](auto head) { return head->template Require<SnakeRoleCtr>().Level; }));
        for (const auto head : board) {
            const auto& crown = head->Require<SnakeRoleCtr>().Crown;
            EXPECT_EQ(crown && crown->IsActive(), head == board.front());
        }
    }
    // Rivals start ten levels behind. Unless one overtakes the player, the crown never has to
    // leave its head and the loop above proves little.
    EXPECT_NE(log->board.front(), match->Player) << "no grant passed the player";
}

TEST_F(CatchingUp, TheCityGrantsBySecondsLeftSoFromItsFirstStep) {
    saved.SetItem(PlayerInfoMode::InitLevel, 40);
    // Rivals above 40 after the half second that StartStill runs count as gainers.
    for (const auto& [scene, gainers] : {std::pair(SceneName::City, 5), std::pair(SceneName::Endless, 0)}) {
        StartStill(scene);
        EXPECT_EQ(std::ranges::count_if(Rivals(), [](const auto* rival) { return rival->Level > 40; }), gainers);
    }
}

TEST_F(CatchingUp, FarSnakesAreSentToAPlayerBelowLevel400) {
    const auto seekers = [&] {
        return std::ranges::count(Rivals(), AISnakeBehavior::LookPlayer, &AISnakeRoleCtr::Behavior);
    };
    StartStill();
    test::RunSeconds(1);
    EXPECT_EQ(seekers(), 8);
    // 400 itself is already outside the range, so all eight seekers must give up within a second.
    SetLevel(Player(), 400);
    test::RunSeconds(1);
    EXPECT_EQ(seekers(), 0);
}

TEST_F(CatchingUp, StrongerSnakesNearbyChaseAnEndlessGiant) {
    StartStill(SceneName::Endless);
    AISnakeRoleCtr& near = *Rivals()[0];
    AISnakeRoleCtr& far = *Rivals()[1];
    near.Self().SetPosition({140, 0, 0});
    far.Self().SetPosition({150, 0, 0});
    SetLevel(near, 3700);
    SetLevel(far, 3700);
    SetLevel(Player(), 3600);

    // The second with the switch off shows that near does not chase without it. far is just as
    // strong, so only its place, 10 units further along x, can keep it from chasing.
    ExpertSwitches::EndlessAIChasingPlayer = false;
    test::RunSeconds(1);
    EXPECT_NE(near.Behavior, AISnakeBehavior::ChasingPlayer);
    ExpertSwitches::EndlessAIChasingPlayer = true;
    test::RunSeconds(1);
    EXPECT_EQ(near.Behavior, AISnakeBehavior::ChasingPlayer);
    EXPECT_NE(far.Behavior, AISnakeBehavior::ChasingPlayer);
}

}  // namespace
}  // namespace ravlo
