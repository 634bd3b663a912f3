// Forty-nine snakes left to themselves for five minutes, fed, helped along and replaced much as a match would.
#include <set>

#include "engine/core/random.h"
#include "snake/test_arena.h"

namespace test {
namespace {

// Runs one arena for 300 seconds of game time, topping up food, props and missing snakes once a
// second, and checks after each frame that the living chains are intact and inside the map. The
// handles in `snakes` test false once their snake is gone, which is how Restock finds the places
// to refill and how the loops skip them. At the end the survivors are destroyed and their effects
// and labels must go too.
class Soak : public ArenaTest {
protected:
    static Vec3 Anywhere() { return {Random::Range(-200.0f, 200.0f), 0, Random::Range(-200.0f, 200.0f)}; }

    void Restock() {
        constexpr std::array Props{"Magnet", "Shield", "SpeedUp"};
        while (arena.Foods.Count() < 850) AddFood(Anywhere());
        while (arena.Props.Count() < 30) AddProp(Props[Random::IndexIn(Props)], Anywhere());
        // TestArena only records a player's death, so the player is switched on again here.
        arena.Player->SetActive(true);
        arena.Player->Require<SnakeRoleCtr>().MoveRotaDown(Anywhere());
        for (Handle<SnakeRoleCtr>& snake : snakes) {
            if (!snake) snake = AddSnake({.level = Random::Range(1, 60), .at = Anywhere()});
            for (int points = Random::Range(0, 8); points > 0; --points) snake->FuZhuAddExp();
        }
    }

    std::array<Handle<SnakeRoleCtr>, 49> snakes;
};

TEST_F(Soak, EveryChainStaysWholeThroughFiveMinutesOfEatingAndKilling) {
    // The player must come first, because Restock uses `arena.Player`, which AddSnake sets only
    // for a player.
    snakes[0] = AddSnake<PlayerSnakeRoleCtr>();
    std::set<int> tiers;
    int longest = 0;
    for (int frame = 0; frame < 300 * Time::FramesPerSecond; ++frame) {
        // Frame 0 also restocks, so the 48 empty places are filled before the first frame runs.
        if (frame % Time::FramesPerSecond == 0) Restock();
        RunFrames();
        for (const Handle<SnakeRoleCtr> snake : snakes) {
            if (!snake) continue;
            const SnakeRole& role = *snake->snakeRole;
            ASSERT_TRUE(IsWhole(role)) << "in frame " << frame;
            // Clamping leaves a point inside the map unchanged, so exact equality holds.
            ASSERT_EQ(ClampToMap(role.Self().Position()), role.Self().Position());
            // A NaN or an infinity in either term makes the sum non-finite, so one check covers
            // both.
            ASSERT_TRUE(std::isfinite(role.Last().Position().x + role.Last().Forward().x));
            tiers.insert(role.ChangeSkinIndex);
            longest = std::max(longest, role.Length());
        }
    }
    // Guards against an idle run: without growth through the four skin stages and many deaths, the
    // checks above would prove little.
    EXPECT_THAT(tiers, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(longest, 50);
    EXPECT_GT(arena.deaths.size(), 100u);
    EXPECT_TRUE(std::all_of(arena.Foods.begin(), arena.Foods.end(), [](Handle<Object> food) { return bool(food); }));

    for (const Handle<SnakeRoleCtr> snake : snakes) {
        if (snake) snake->Self().Destroy();
    }
    RunSeconds(2);
    for (const char* name : {"Dragon", "RoleInfo", "OwnRoleInfo", "Adsorb", "Splash", "Collision", "DevourBall"}) {
        EXPECT_EQ(CountShown(name), 0) << name << " was left behind";
    }
}

}  // namespace
}  // namespace test
