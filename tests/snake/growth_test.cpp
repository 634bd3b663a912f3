/*
 * Checks how a snake's level, length, scale and look change as it gains experience, is bitten or
 * dies. Experience enters through the controller, which raises the level and passes length, scale
 * and tier on to the SnakeRole and its chain of segments. Bites and kills go from one role to
 * another and turn segments into arena food. Templates may still be loading when a change is made,
 * so looks are checked after a few frames, while lengths and positions can be read at once.
 */
#include "engine/render/mesh_renderer.h"
#include "snake/test_arena.h"

namespace test {
namespace {

using Growth = ArenaTest;

// A segment's first child carries the mesh that changes with the tier.
const MeshRenderer& Barrel(const Object& segment) { return segment.Child(0).Require<MeshRenderer>(); }

// Ordinary food adds a segment when the level it lands on is a multiple of five: 3 + 7 = 10 adds
// one, while 4 + 3 = 7 adds none although it passes 5. Catch-up experience adds one at 10 but not
// at 15. Pre-match experience follows the five-level rule but leaves the shown body size alone,
// hence the false in its rows.
TEST_F(Growth, EachKindOfExperienceLengthensAndLevelsByItsOwnRule) {
    using Grant = void (*)(SnakeRoleCtr&);
    const Grant food = [](SnakeRoleCtr& snake) { snake.AddExp(); };
    const Grant catchUp = [](SnakeRoleCtr& snake) { snake.FuZhuAddExp(); };
    const Grant preMatch = [](SnakeRoleCtr& snake) { snake.OutAddExp(); };
    const struct {
        Grant grant;
        int from, to, segments;
        bool rescales = true;
    } cases[]{
        {food, 1, 2, 0},
        {food, 4, 5, 1},
        {[](SnakeRoleCtr& snake) { snake.AddExp(7); }, 3, 10, 1},
        {[](SnakeRoleCtr& snake) { snake.AddExp(3); }, 4, 7, 0},
        {catchUp, 9, 10, 1},
        {catchUp, 14, 15, 0},
        {[](SnakeRoleCtr& snake) { snake.FuZhuNoLengthAddExp(); }, 9, 10, 0},
        {preMatch, 4, 5, 1, false},
        {preMatch, 5, 6, 0, false},
    };
    for (const auto& each : cases) {
        // The distance from the start of the array is the row's index, which a failure then
        // reports; each must stay a reference for this to work.
        SCOPED_TRACE(&each - cases);
        auto& snake = AddSnake({.level = each.from, .moves = false});
        const SnakeRole& role = *snake.snakeRole;
        const float before = role.Scale();
        // One grant adds one step of 0.008 however many levels it brings, so AddExp(7) grows the
        // snake no more than a single piece of food.
        const float after = before + 0.008f;
        std::vector<int> announced;
        snake.LevelUpHandle.Subscribe(snake, [&](int level, float scale) {
            announced.push_back(level);
            EXPECT_FLOAT_EQ(scale, after);
        });
        each.grant(snake);
        RunFrames();
        // Subscribers hear of one grant once, with the final level, even when it spans several
        // levels.
        EXPECT_THAT(announced, testing::ElementsAre(each.to));
        EXPECT_EQ(role.Length(), 4 + each.segments);
        EXPECT_TRUE(IsWhole(role));
        EXPECT_FLOAT_EQ(role.Self().LocalScale().x, each.rescales ? after : before);
        EXPECT_FLOAT_EQ(role.Last().LocalScale().x, each.rescales ? after : before);
        EXPECT_EQ(LabelText(snake.RoleInfo), "Lv" + std::to_string(each.to));
        EXPECT_FLOAT_EQ(snake.RoleInfo->LocalScale().x, after);
    }
}

// The cap of 50 is tested before a batch and not for each segment: 49 plus 3 gives 52, while 50
// plus 1 stays at 50.
TEST_F(Growth, SegmentsGoInBeforeTheTailUntilTheCap) {
    const struct {
        int length, added, result;
    } cases[]{{0, 1, 1}, {1, 1, 2}, {5, 1, 6}, {0, 3, 3}, {49, 3, 52}, {50, 1, 50}, {4, 0, 4}};
    for (const auto& each : cases) {
        SnakeRole& role = *AddSnake({.length = each.length}).snakeRole;
        role.AddLength(each.added);
        EXPECT_EQ(role.Length(), each.result);
        EXPECT_TRUE(IsWhole(role));
        // Inserting ahead of the tail pushes it back: a chain of 5 that gains 1 must end six body
        // distances behind the head.
        EXPECT_THAT(role.Last().Position(), IsAt(Vec3(0, 0, -role.BodyDistance() * each.result)));
    }
}

TEST_F(Growth, ATierChangesTheHeadAndEverySegmentButNotTheColours) {
    auto& snake = AddSnake({.level = 49, .moves = false});
    SnakeRole& role = *snake.snakeRole;
    // Remembered before the first tier change, since swapping the mesh must keep the skin's
    // palette.
    const int colours = Barrel(*role.Bodys[0]).PaletteNumber();
    const auto expectTier = [&](int tier) {
        RunFrames(5);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(role.Skins[i]->IsActive(), i == tier);
        for (const Handle<Object> segment : role.Bodys) {
            // The last segment wears the tail mesh of the tier and the others the body mesh.
            const std::string change = segment == role.Bodys.back() ? "DragonTailChange" : "DragonBodyChange";
            EXPECT_EQ(Barrel(*segment).GetMesh(), Barrel(Pooled(change + std::to_string(tier))).GetMesh());
        }
        EXPECT_EQ(Barrel(*role.Bodys[0]).PaletteNumber(), colours);
    };
    snake.AddExp();
    expectTier(1);

    // Tier 3 is pooled and tier 2 is not, so the lower one's templates arrive last.
    Pooled("DragonBodyChange3");
    Pooled("DragonTailChange3");
    // These run within one frame, so the snake passes tier 2 and reaches tier 3 before any missing
    // template can arrive. Added one at a time, the segments stop at exactly 50, and the scale
    // stops at 6.
    for (int i = 0; i < 30'000; ++i) snake.FuZhuAddExp();
    expectTier(3);
    EXPECT_EQ(role.Length(), 50);
    EXPECT_EQ(role.Last().LocalScale(), Vec3(6));

    // The bite at segment 9 makes an earlier segment the tail, which must then get the tail mesh
    // of tier 3 and not that of the first tier.
    AddSnake({.at = {50, 0, 0}, .moves = false}).snakeRole->AttackBody(*role.Bodys[9]);
    expectTier(3);
}

TEST_F(Growth, ThePlayersSwallowRunsDownTheChainAndLeavesItEven) {
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.level = 4, .length = 10, .moves = false});
    const SnakeRole& role = *player.snakeRole;
    // How far a segment is swollen beyond the size it should rest at.
    const auto swell = [&](int index) { return role.Bodys[index]->LocalScale().x - role.Scale(); };
    player.AddExp();
    // Only the crest exceeds 0.8, as its neighbours reach 0.6, so this stops when the wave is
    // centred on segment 5.
    ASSERT_TRUE(RunUntil([&] { return swell(5) > 0.8f; }));
    // Eleven values for a snake of ten, because going from level 4 to 5 adds a segment.
    const float expected[]{0, 0, 0, 0.2f, 0.6f, 0.9f, 0.6f, 0.2f, 0, 0, 0};
    for (int i = 0; i < role.Length(); ++i) EXPECT_NEAR(swell(i), expected[i], 1e-5f) << i;
    // Compared exactly, so that no remainder of the swelling is left to build up over many meals.
    RunSeconds(0.6);
    for (int i = 0; i < role.Length(); ++i) EXPECT_EQ(swell(i), 0) << i;
}

// The bitten segment goes without leaving food and each one behind it leaves a piece: length 7
// bitten at 3 keeps 0 to 2 and drops 3 for segments 4 to 6. A single remaining segment is not
// kept, so a bite at 1 leaves length 0, and segment 0 drops nothing.
TEST_F(Growth, ABiteTurnsTheRestIntoFoodAndLeavesANewTail) {
    const struct {
        int length, bitten, left, food;
    } cases[]{{7, 3, 3, 3}, {5, 4, 4, 0}, {5, 2, 2, 2}, {5, 1, 0, 3}, {5, 0, 0, 4}, {1, 0, 0, 0}};
    SnakeRole& biter = *AddSnake().snakeRole;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SnakeRole& victim = *AddSnake({.level = 37, .length = each.length}).snakeRole;
        const int foodBefore = arena.Foods.Count();
        Object& segment = *victim.Bodys[each.bitten];
        victim.AttackBody(segment);
        EXPECT_EQ(victim.Length(), each.length) << "a snake never cuts itself";
        biter.AttackBody(segment);
        // A second touch of the same segment must change nothing, as it no longer belongs to the
        // victim.
        biter.AttackBody(segment);
        EXPECT_EQ(victim.Length(), each.left);
        EXPECT_TRUE(IsWhole(victim));
        EXPECT_EQ(arena.Foods.Count() - foodBefore, each.food);
    }
}

TEST_F(Growth, AKillDropsNamedFoodWithinTheArenaAndItsSplashesOutliveTheVictim) {
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    // Facing away from the edge, the victim trails its body outwards. Even at a spacing of 1.3,
    // ten segments would reach x = 208, so their food has to be brought back to 200.
    auto& victim = AddSnake({.level = 37, .length = 10, .at = {195, 0, 0}, .yaw = -90});
    const float scale = victim.snakeRole->Scale();
    player.snakeRole->AttackHead(victim.Self());

    EXPECT_THAT(arena.deaths, testing::ElementsAre("rival"));
    ASSERT_EQ(arena.Foods.Count(), 10);
    for (const Handle<Object> food : arena.Foods) {
        // The name records the victim's level, which the eater's controller can turn into a
        // reward.
        EXPECT_EQ(food->Name(), "37");
        EXPECT_LE(food->Position().x, 200);
        EXPECT_FLOAT_EQ(food->Position().y, 0.536f * scale);
        EXPECT_EQ(food->LocalScale(), Vec3(scale));
    }
    // The victim is dead by now, yet both splashes must show and later end by themselves.
    RunFrames(3);
    EXPECT_EQ(CountShown("Splash"), 2);
    EXPECT_EQ(CountShown("RoleInfo"), 0);
    RunSeconds(1);
    EXPECT_EQ(CountShown("Splash"), 0);
}

}  // namespace
}  // namespace test
