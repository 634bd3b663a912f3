/*
 * Checks what happens when a snake's head touches another head, a body, food or a prop. The first
 * tests hand the touched object straight to TriggerEvent and go through one table of pairings, so
 * they need no movement. Others let snakes run into each other in the arena, where both sides of a
 * contact are handled in the same step.
 */
#include "snake/test_arena.h"

namespace test {
namespace {

using Contacts = ArenaTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr bool Player = true;
constexpr bool Computer = false;

enum class Outcome { Nothing, Harms, Bounces };

// What a snake of level 40 does to another's body. To its head it does the same, except that it never bounces.
constexpr struct Pairing {
    // Each side is Player or Computer. No row pairs two players.
    bool mine, other;
    int otherLevel;
    bool otherIsInvincible;
    // At equal levels a player's snake harms a computer's, but not the other way round.
    // Invincibility turns harm into nothing, yet a snake of level 41 still makes the other bounce.
    Outcome outcome;
} Pairings[]{
    {Computer, Computer, 39, false, Outcome::Harms},   {Computer, Computer, 40, false, Outcome::Harms},
    {Computer, Computer, 41, false, Outcome::Bounces}, {Computer, Player, 39, false, Outcome::Harms},
    {Computer, Player, 40, false, Outcome::Nothing},   {Computer, Player, 41, false, Outcome::Bounces},
    {Player, Computer, 39, false, Outcome::Harms},     {Player, Computer, 40, false, Outcome::Harms},
    {Player, Computer, 41, false, Outcome::Bounces},   {Computer, Computer, 39, true, Outcome::Nothing},
    {Computer, Player, 39, true, Outcome::Nothing},    {Player, Computer, 39, true, Outcome::Nothing},
    {Player, Computer, 41, true, Outcome::Bounces},
};

TEST_F(Contacts, HeadMeetsHead) {
    for (const Pairing& each : Pairings) {
        // The row's index, shown on failure. It works because each is a reference into the array,
        // not a copy.
        SCOPED_TRACE(&each - Pairings);
        SnakeRoleCtr& mine = AddEither(each.mine, {.level = 40});
        SnakeRoleCtr& other = AddEither(each.other, {.level = each.otherLevel});
        other.Invincible = each.otherIsInvincible;
        int announcedKills = 0;
        mine.KillHandle.Subscribe(mine, [&](int kills) { announcedKills = kills; });
        arena.deaths.clear();
        mine.TriggerEvent(other.Self());

        // Serves as a number from here on: kills announced, names expected among the deaths, and
        // whether the four parts are gone.
        const int kills = each.outcome == Outcome::Harms;
        EXPECT_EQ(announcedKills, kills);
        EXPECT_EQ(other.IsAlive(), !kills);
        EXPECT_EQ(other.snakeRole->Length(), kills ? 0 : 4);
        EXPECT_EQ(arena.deaths, std::vector<std::string>(kills, each.other == Player ? "player" : "rival"));
        // Holds for the Bounces rows too, as heads never bounce off each other.
        EXPECT_TRUE(mine.IsAlive() && !mine.Rigidity);
    }
}

TEST_F(Contacts, HeadMeetsBodyOrTail) {
    Pooled("Fx/Collision");
    for (const Pairing& each : Pairings) {
        // Index 2 is inside the body of four and index 3 is its tail. Coming from either side also
        // shows that the bounce goes towards the side the snake came from.
        for (const auto& [index, side] : {std::pair(2, -1.0f), std::pair(3, 1.0f)}) {
            SCOPED_TRACE(&each - Pairings);
            SnakeRoleCtr& mine = AddEither(each.mine, {.level = 40, .at = {side, 0, -5}});
            SnakeRoleCtr& other = AddEither(each.other, {.level = each.otherLevel});
            other.Invincible = each.otherIsInvincible;
            const int effectsBefore = CountShown("Collision");
            const Handle<Object> segment = other.snakeRole->Bodys[index];
            mine.TriggerEvent(*segment);
            // The same segment again: this must neither cut further nor show a second effect.
            mine.TriggerEvent(*segment);

            const bool bounces = each.outcome == Outcome::Bounces;
            // The cut takes the touched segment and all behind it, so a touch at 2 leaves parts 0
            // and 1.
            EXPECT_EQ(other.snakeRole->Length(), each.outcome == Outcome::Harms ? index : 4);
            EXPECT_EQ(mine.Rigidity, bounces);
            EXPECT_THAT(mine.snakeRole->MovePos, IsAt(bounces ? Vec3(side, 0, 0) : Axis::Forward));
            // The effect is shown once, and only if a player's snake takes part.
            EXPECT_EQ(CountShown("Collision") - effectsBefore, bounces && (each.mine || each.other));
            // Cutting a body is no kill.
            EXPECT_EQ(mine.Kill, 0);
        }
    }
}

TEST_F(Contacts, TwoEqualComputerSnakesKillEachOther) {
    AddSnake({.level = 30, .at = {0, 0, -5}, .name = "south"});
    AddSnake({.level = 30, .at = {0, 0, 5}, .yaw = 180, .name = "north"});
    // Both deaths must come from one meeting: the snake handled first may not spare the other by
    // dying.
    RunSeconds(0.9);
    EXPECT_THAT(arena.deaths, UnorderedElementsAre("south", "north"));
    EXPECT_EQ(CountShown("Dragon"), 0);
}

TEST_F(Contacts, TheLargestSnakeStillMeetsTheSmallest) {
    AddSnake({.level = 700, .at = {0, 0, -30}});
    AddSnake({.yaw = 180, .name = "small"});
    RunSeconds(0.9);
    EXPECT_THAT(arena.deaths, ElementsAre("small"));
}

TEST_F(Contacts, ASnakeThatTwoHeadsReachInOneStepDiesOnce) {
    for (const bool isPlayer : {Computer, Player}) {
        auto& left = AddSnake({.level = 20});
        auto& right = AddSnake({.level = 20});
        SnakeRoleCtr& victim = AddEither(isPlayer, {});
        Object& segment = *victim.snakeRole->Bodys[2];
        const int foodBefore = arena.Foods.Count();
        // No frame runs between these three calls, so the dead snake is still there to be touched
        // by the second head.
        left.TriggerEvent(victim.Self());
        right.TriggerEvent(victim.Self());
        right.TriggerEvent(segment);
        EXPECT_EQ(left.Kill + right.Kill, 1);
        // One piece of food for each of the four parts. A second death would have made eight.
        EXPECT_EQ(arena.Foods.Count() - foodBefore, 4);
    }
    EXPECT_THAT(arena.deaths, ElementsAre("rival", "player"));
}

// Neither snake is given a place, so they start on the same spot and still leave each other alone.
TEST_F(Contacts, AnIdleSnakeTouchesNothing) {
    auto& idle = AddSnake({.level = 20, .moves = false});
    AddSnake({.moves = false});
    AddFood(Vec3(0));
    RunFrames(5);
    EXPECT_EQ(idle.Level, 20);
    EXPECT_TRUE(arena.deaths.empty());
}

TEST_F(Contacts, APropInFlightCannotBeTakenAgain) {
    const Handle<Object> prop = AddProp("Shield", {0, 0, 1});
    auto& first = AddSnake({.at = {-2, 0, 0}});
    auto& second = AddSnake({.at = {2, 0, 0}});
    // The prop lies equally far from both snakes. The first has it after these frames, and the
    // arena no longer counts it.
    RunFrames(3);
    EXPECT_TRUE(first.Invincible);
    EXPECT_EQ(arena.Props.Count(), 0);
    // With its taker gone, the prop must vanish too and not go over to the second snake.
    first.Self().Destroy();
    RunSeconds(0.1);
    EXPECT_FALSE(second.Invincible);
    EXPECT_FALSE(prop);
}

}  // namespace
}  // namespace test
