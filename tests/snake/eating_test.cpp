/*
 * Puts snakes into a shared arena, feeds them food, props, magnets and city parts, and checks the
 * levels, sounds, effects and timers that result. A test sets up a snake, starts the meal by
 * calling the controller or firing a trigger event, then runs frames so that flights, sweeps and
 * timers can play out. Most snakes here are created with moves off, so distances stay as they were
 * set up. Sixty frames make a second, so the frame counts and the seconds measure the same clock.
 */
#include "engine/audio/limiter.h"
#include "engine/physics/trigger_box.h"
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/sound_manager.h"
#include "framework/tables/rows.h"
#include "snake/test_arena.h"
#include "support/log_watch.h"
#include "support/loudspeaker.h"
#include "support/tables.h"

namespace test {
namespace {

class Eating : public ArenaTest {
protected:
    // The levels gained from ordinary food, and from food dropped at levels 30, 31, 1600 and 9501.
    template <class Controller>
    std::vector<int> Gains() {
        auto& snake = AddSnake<Controller>();
        std::vector<int> gains;
        for (const std::string dropper : {"", "30", "31", "1600", "9501"}) {
            Object& food = dropper.empty() ? AddFood(Vec3(0)) : AddFood(Vec3(0), "FoodGroup/SnakeFood304");
            // The name carries the level at which the food was dropped; an empty one stands for
            // ordinary food.
            food.SetName(dropper);
            // Read afresh for each piece, because the meals before it have already raised the
            // level.
            const int before = snake.Level;
            snake.TriggerEvent(food);
            gains.push_back(snake.Level - before);
        }
        EXPECT_EQ(arena.Foods.Count(), 0);
        return gains;
    }

    // Without a parent the part belongs to no group, which the city test uses for its error case.
    static Object& AddCityPart(std::string name, Object* parent = nullptr) {
        Object& part = Object::Create(std::move(name), parent);
        part.SetTag("City");
        part.Add<TriggerBox>();
        return part;
    }
};

TEST_F(Eating, FoodIsWorthWhatTheModeAndTheEaterSay) {
    const std::vector plain{1, 3, 3, 3, 3};
    EXPECT_EQ(Gains<AISnakeRoleCtr>(), plain);
    EXPECT_EQ(Gains<PlayerSnakeRoleCtr>(), plain);
    EXPECT_EQ(Gains<EndlessAISnakeRoleCtr>(), plain);
    EXPECT_EQ(Gains<EndlessPlayerSnakeRoleCtr>(), plain);
    EXPECT_EQ(Gains<BountyAISnakeRoleCtr>(), plain);
    // Only here does the dropper's level matter: level 30 still pays the 4 of ordinary food, 31
    // pays 5, 1600 pays 6 and 9501 pays 11, so 30 and 31 lie on either side of a step.
    EXPECT_EQ(Gains<BountyPlayerSnakeRoleCtr>(), std::vector({4, 4, 5, 6, 11}));
}

TEST_F(Eating, FoodFliesToThePlayersMouthAndIsGoneEvenIfThePlayerIs) {
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    // Held by handle because the food is destroyed during the test, and the last check asks the
    // handle whether it still exists.
    const Handle<Object> food = AddFood({9, 0, 0}, "FoodGroup/SnakeFood304");
    food->SetName("12");
    player.EatBodyFood(*food, true);
    EXPECT_TRUE(SoundManager::Instance().HasSound("eatfood"));
    RunSeconds(0.45);
    // The player stands at the origin facing along z, so its mouth is one body distance ahead.
    const Vec3 mouth(0, 0, player.snakeRole->BodyDistance());
    for (const Object* piece : food->Children()) EXPECT_LT(glm::distance(piece->Position(), mouth), 0.2f);
    player.Self().Destroy();
    RunSeconds(0.1);
    EXPECT_FALSE(food);
}

TEST_F(Eating, OnlyFourEatEffectsStartInASecond) {
    // Loading the template beforehand lets the effects appear in the same frame as the meals,
    // where they are counted.
    Pooled("Fx/DevourBall");
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    for (int window = 0; window < 2; ++window) {
        // One frame more than a second, so the previous window has closed and its four effects
        // have gone before the next six meals.
        RunFrames(61);
        for (int i = 0; i < 6; ++i) player.EatFood(AddFood(Vec3(0)), true);
        EXPECT_EQ(CountShown("DevourBall"), 4);
    }
}

TEST_F(Eating, TheMagnetSweepsAtOnceAndThenEverySecond) {
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    // The farthest of these ten is at (9, 0, 3), about 9.5 away, and is still drawn in; the piece
    // at 20 is out of reach and stays uneaten to the end.
    for (int i = 0; i < 10; ++i) AddFood({i, 0, 3});
    AddFood({20, 0, 0});
    player.MangetGamingEff();
    RunFrames();
    EXPECT_EQ(player.Level, 11);
    // Dropped just after the first sweep, this piece has to wait for the next one: 59 frames leave
    // the level at 11, and the sixtieth makes it 12.
    AddFood({5, 0, 0});
    RunFrames(59);
    EXPECT_EQ(player.Level, 11);
    RunFrames();
    EXPECT_EQ(player.Level, 12);
    EXPECT_EQ(CountShown("DevourBall"), 0);
    EXPECT_EQ(CountShown("Adsorb"), 1);
    RunSeconds(9);
    EXPECT_FALSE(player.Magnet);
    EXPECT_EQ(CountShown("Adsorb"), 0);
}

// While the mix stays under the limiter's ceiling, nothing else in it is turned down.
TEST_F(Eating, ASweepOfSixtyPiecesIsHeardAndLeavesRoomForOtherSounds) {
    Loudspeaker device;
    device.Open();
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    // Sixty steps of 6 degrees close a full circle of radius 6, so the pieces are equally far away
    // and are eaten together.
    for (int i = 0; i < 60; ++i) AddFood(DirectionOfYaw(6.0f * static_cast<float>(i)) * 6.0f);
    player.MangetGamingEff();
    RunFrames(3);
    // Asserted before listening, since the peak says nothing about sixty sounds unless sixty
    // pieces were eaten.
    ASSERT_EQ(player.Level, 61);
    const float peak = device.ListenForPeak().x;
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, Limiter::Ceiling * 2 / 3);
}

TEST_F(Eating, APropMagnetLastsByThePlayersUpgrades) {
    const struct {
        bool isPlayer;
        // The frames are how long the magnet should last: half a second for the rival, 1.5 seconds
        // for a player at InitLevel 20 and one second at 21.
        int initLevel, frames;
    } cases[]{{false, 10, 30}, {true, 20, 90}, {true, 21, 60}};
    PlayerInfoMode().SetItem(PlayerInfoMode::Magnet, 6);
    for (const auto& each : cases) {
        PlayerInfoMode().SetItem(PlayerInfoMode::InitLevel, each.initLevel);
        SnakeRoleCtr& snake = AddEither(each.isPlayer, {.moves = false});
        snake.EatPropEvent(PropType::Magnet);
        // The second magnet comes two frames before the first runs out and must not prolong it.
        // For 30 frames that means frame 28, and the check four frames later, at 32, already finds
        // the magnet off; a restarted timer would hold it until 58.
        RunFrames(each.frames - 2);
        snake.EatPropEvent(PropType::Magnet);
        EXPECT_TRUE(snake.Magnet);
        RunFrames(4);
        EXPECT_FALSE(snake.Magnet);
    }
}

TEST_F(Eating, TheFirstTimerEndsOverlappingSpeedUps) {
    Pooled("Fx/SpeedUp");
    auto& snake = AddSnake({.moves = false});
    const int parts = snake.Self().ChildCount();
    snake.EatPropEvent(PropType::SpeedUp);
    RunSeconds(1);
    EXPECT_EQ(snake.snakeRole->SpeedUp, 1.2f);
    // Started one second into the prop's speed-up, this stronger one replaces the factor 1.2 with
    // 1.5 instead of multiplying the two.
    snake.SpeedUpGamingEff();
    EXPECT_EQ(snake.snakeRole->SpeedUp, 1.5f);
    // Now 2.1 seconds after the prop, its timer has reset the speed to 1 although the second
    // speed-up began only 1.1 seconds ago. One effect is still attached, and it goes on its own
    // later.
    RunSeconds(1.1);
    EXPECT_EQ(snake.snakeRole->SpeedUp, 1);
    EXPECT_EQ(snake.Self().ChildCount(), parts + 1);
    RunSeconds(9);
    EXPECT_EQ(snake.Self().ChildCount(), parts);
}

TEST_F(Eating, AShieldLastsItsTimeAndIsWastedOnAnInvincibleSnake) {
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    player.Invincible = true;
    player.EatPropEvent(PropType::Shield);
    EXPECT_FALSE(SoundManager::Instance().HasSound("eatprop"));
    // Long enough for a shield to have run out. Had the prop started one, its end would have
    // cleared the invincibility that was set by hand.
    RunSeconds(2);
    EXPECT_TRUE(player.Invincible && !player.Shield);

    player.Invincible = false;
    player.EatPropEvent(PropType::Shield);
    EXPECT_TRUE(SoundManager::Instance().HasSound("eatprop"));
    RunSeconds(1.4);
    EXPECT_TRUE(player.Invincible && player.Shield);
    RunSeconds(0.2);
    EXPECT_FALSE(player.Invincible || player.Shield);
}

TEST_F(Eating, ACityGroupIsEatenWholeByABigEnoughSnakeAndComesBack) {
    LoadTables();
    const CityData& kind = CityData::GetAllData().back();
    for (const bool isPlayer : {false, true}) {
        // The group's name is where the test puts the kind's id; the wall handed to EatCity
        // carries none.
        Object& group = Object::Create(fmt::format("tower{:03}", kind.Id));
        group.SetPosition({30, 0, 0});
        Object& wall = AddCityPart("wall", &group);
        // The roof is watched because EatCity is given the wall: if the roof's box stops, the
        // whole group was eaten and not just the touched part.
        const auto& roofBox = AddCityPart("roof", &group).Require<TriggerBox>();

        // One level short, the same call must leave the group standing; exactly the needed level
        // is enough.
        AddEither(isPlayer, {.level = kind.LevelNeeded() - 1, .moves = false}).EatCity(wall, true);
        EXPECT_TRUE(roofBox.IsRunning());
        SnakeRoleCtr& snake = AddEither(isPlayer, {.level = kind.LevelNeeded(), .moves = false});
        snake.EatCity(wall, true);
        EXPECT_EQ(snake.Level, kind.LevelNeeded() + kind.Exp);
        EXPECT_FALSE(roofBox.IsRunning());
        // The eater is removed before the wait, so the group's return cannot depend on it. The
        // group is still away after 23.9 seconds and back after 24.6.
        snake.Self().Destroy();
        RunSeconds(23.9);
        EXPECT_FALSE(group.IsActive());
        RunSeconds(0.7);
        EXPECT_TRUE(roofBox.IsRunning());
        EXPECT_THAT(group.Position(), IsAt(Vec3(30, 0, 0)));
        EXPECT_THAT(group.LocalScale(), IsAt(Vec3(1)));
    }
    LogWatch log;
    AddSnake().EatCity(AddCityPart("x"), true);
    EXPECT_EQ(log.Count("EatCity error"), 1);
}

}  // namespace
}  // namespace test
