/*
 * Checks the snakes' controllers in the arena: speed, what a computer snake decides to do, and the
 * label, crown and effects that go along with a snake. Most tests add a snake, change its state
 * directly, run a few frames and then read its behaviour or the positions of the attached objects.
 * The last one covers the showcase snake, which needs neither opponents nor food.
 */
#include "engine/assets/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "snake/body/head.h"
#include "snake/main_scene_snake.h"
#include "snake/test_arena.h"
#include "support/canned_boards.h"
#include "support/tables.h"

namespace test {
namespace {

using Controllers = ArenaTest;
using enum AISnakeBehavior;

TEST_F(Controllers, TheSpeedUpgradeFlattensOutAndComputerSnakesLagBehindIt) {
    // Each upgrade adds 0.0015 up to 50, then 0.001 up to 200, and hardly anything after: 50 ×
    // 0.0015 + 150 × 0.001 = 0.225, and the next hundred add just 0.0003.
    const std::pair<int, float> bonuses[]{{1, 0.0015f}, {50, 0.075f}, {51, 0.076f}, {200, 0.225f}, {300, 0.2253f}};
    for (const auto& [upgrade, bonus] : bonuses) EXPECT_NEAR(SpeedBonus(upgrade), bonus, 1e-6f);
    EXPECT_NEAR(AddSnake<PlayerSnakeRoleCtr>({.level = 0}).snakeRole->Speed(), 0.1615f, 1e-6f);
    // 0.02 slower than the player's snake at the same level.
    EXPECT_NEAR(AddSnake({.level = 0}).snakeRole->Speed(), 0.1415f, 1e-6f);
}

TEST_F(Controllers, AComputerSnakeHuntsFoodAndRestsAfterABounce) {
    auto& snake = AddSnake();
    AddFood({-20, 0, -20});
    RunFrames(60);
    EXPECT_EQ(snake.Behavior, LookFood);
    ASSERT_TRUE(RunUntil([&] { return snake.Level == 2; }));
    EXPECT_EQ(snake.Behavior, Idle);

    // Gives the snake something to hunt, so that its idling below comes from the bounce and not
    // from a lack of food.
    Object& far = AddFood({150, 0, 150});
    snake.BackMove(Axis::Right, false);
    // The rest lasts 180 frames: the snake is still idle after 179 and hunts on the next one.
    RunFrames(179);
    EXPECT_EQ(snake.Behavior, Idle);
    RunFrames();
    EXPECT_EQ(snake.Behavior, LookFood);
    // Its target gone, the snake must drop it and not steer for a food that no longer exists.
    far.Destroy();
    RunFrames(2);
    EXPECT_EQ(snake.Behavior, Idle);
}

TEST_F(Controllers, AComputerSnakeMakesForThePlayerOnlyWhileTheLevelsAllow) {
    const struct {
        AISnakeBehavior order;
        int level, playerLevel;
        float distance;
        bool obeys;
    } cases[]{
        {LookPlayer, 25, 25, 31, true},         {LookPlayer, 20, 25, 30, false},
        {LookPlayer, 26, 25, 90, false},        {LookPlayer, 20, 400, 90, false},
        {ChasingPlayer, 3501, 3501, 90, true},  {ChasingPlayer, 4000, 3500, 90, false},
        {ChasingPlayer, 3600, 3601, 90, false},
    };
    // One rival throughout, so it must also notice that the player's snake is a new one each time.
    auto& snake = AddSnake({.moves = false});
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        auto& player =
            AddSnake<PlayerSnakeRoleCtr>({.level = each.playerLevel, .at = {each.distance, 0, 0}, .moves = false});
        snake.Level = each.level;
        snake.Behavior = each.order;
        // Makes one decision on the level and order set by hand. As the snake does not move by
        // itself, the result can still be read after the player has gone.
        snake.MoveRotaUp();
        player.Self().Destroy();
        RunFrames();
        // An order that does not stand falls back to Idle and leaves the heading as it was. One
        // that stands turns the snake towards +x, where the player is.
        EXPECT_EQ(snake.Behavior, each.obeys ? each.order : Idle);
        EXPECT_THAT(snake.snakeRole->MovePos, IsAt(each.obeys ? Axis::Right : Axis::Forward));
    }
}

TEST_F(Controllers, LabelAndEffectsFollowThePlayerHideWithItAndEndWithIt) {
    auto& player = AddSnake<BountyPlayerSnakeRoleCtr, BountySnakeRole>({.level = 10, .yaw = 90});
    player.AddPropSpeedUpEff();
    player.AddPropMagnetEff();
    // Taking the magnet twice must renew the effect, not add another: the count of three below
    // allows one each of label, magnet and trail.
    player.AddPropMagnetEff();
    RunFrames(10);
    EXPECT_EQ(LabelText(player.RoleInfo), "$35");
    EXPECT_EQ(player.RoleInfo->Position(), player.Self().Position());
    EXPECT_EQ(player.Adsorb->Position(), player.Self().Position());
    // The fire trails at the last segment, while the label and the magnet stay with the head.
    EXPECT_EQ(player.TrailFire->Position(), player.snakeRole->Last().Position());

    const auto shown = [] { return CountShown("OwnRoleInfo") + CountShown("Adsorb") + CountShown("TrailFire"); };
    player.Self().SetActive(false);
    EXPECT_EQ(shown(), 0);
    player.Self().SetActive(true);
    EXPECT_EQ(shown(), 3);
    player.Self().Destroy();
    RunFrames();
    EXPECT_EQ(shown() + CountShown("Dragon"), 0);
}

TEST_F(Controllers, TheLeaderWearsOneCrownHoweverOftenItIsCrowned) {
    auto& snake = AddSnake();
    snake.ShowCrow();
    // The second request comes before a frame has run, when a crown may not be in place yet. It
    // must not lead to two.
    snake.ShowCrow();
    RunFrames(3);
    snake.HideCrow();
    EXPECT_FALSE(snake.Crown->IsActive());
    snake.ShowCrow();
    ASSERT_EQ(snake.Crown->ChildCount(), 1);
    EXPECT_TRUE(snake.Crown->Child(0).IsActive());
}

// Each tier's look is taller than the one before, with horns and ornaments that neither crown nor label may hide.
TEST_F(Controllers, TheCrownRidesJustAboveEachTiersLookAndTheLabelAboveIt) {
    auto& snake = AddSnake();
    snake.ShowCrow();
    RunFrames(3);
    // The gap between the top of the shown look and the crown, in the snake's own units. The
    // mesh's highest point is scaled and shifted the way the look itself is.
    const auto clearance = [&] {
        const Object& look = *snake.snakeRole->ShownSkin();
        const float top =
            look.LocalPosition().y + look.LocalScale().y * look.Require<MeshRenderer>().GetMesh()->boundsMax.y;
        return snake.Crown->Child(0).LocalPosition().y - top;
    };
    for (const int level : {1, 50, 200, 400}) {
        SCOPED_TRACE(level);
        // Adds just the experience for the missing levels: going from 1 to 50 takes 49 times
        // LevelExp.
        snake.AddExp((level - snake.Level) * ConfigCtr::LevelExp);
        EXPECT_EQ(snake.snakeRole->ShownSkin(), snake.snakeRole->Skins[TierOfLevel(level)].Get());
        EXPECT_NEAR(clearance(), ravlo::CrownClearance, 1e-4f);
        RunFrames();
        const float lift = snake.RoleInfo->Position().y - snake.Self().Position().y;
        const float crownRise = snake.Crown->Child(0).LocalPosition().y - ravlo::CrownRoomUnderLabel;
        // The label is measured in world units and the crown in the snake's own, so the rise is
        // multiplied by the snake's scale.
        EXPECT_NEAR(lift, crownRise * snake.snakeRole->Scale(), 1e-3f);
    }
    snake.HideCrow();
    RunFrames();
    // Without a crown the label needs no lift and returns to the snake's position.
    EXPECT_EQ(snake.RoleInfo->Position(), snake.Self().Position());
}

TEST_F(Controllers, TheLabelShowsTheTitlesThatThePlayersPlacesEarn) {
    LoadTables();
    auto& player = AddSnake<PlayerSnakeRoleCtr>({.moves = false});
    const auto titles = [&] {
        player.UpdateTitle();
        RunFrames(3);
        std::vector<PictureRef> pictures;
        for (const Object* slot : player.RoleInfo->Child("box/rankbox").Children()) {
            if (slot->IsActive()) pictures.push_back(slot->Require<Image>().GetPicture());
        }
        return pictures;
    };
    const auto title = [](const std::string& name) { return Picture::Named("Icon/Title/" + name); };
    EXPECT_TRUE(titles().empty());

    LoadBoards({{.uid = "me", .score = 1, .isSelf = true}});
    // The number in the picture's name is the place counted from 0. Alone on the boards, the
    // player leads all five.
    EXPECT_THAT(titles(), testing::ElementsAre(title("Global/0"), title("Day/0"), title("Kill/0"), title("Endless/0"),
                                               title("Bounty/0")));
    LoadBoards({{.uid = "a", .score = 90}, {.uid = "me", .score = 1, .isSelf = true}});
    // In second place the Endless and Bounty titles are gone, so on those two boards second place
    // earns none.
    EXPECT_THAT(titles(), testing::ElementsAre(title("Global/1"), title("Day/1"), title("Kill/1")));
}

TEST_F(Controllers, TheShowcaseSlithersInPlaceAndLeavesNothingBehind) {
    Object& head = Pooled(HeadTemplate(304)).Copy({Vec3(0, 0, -36), FromEuler({0, 180, 0})});
    auto& showcase = head.Add<MainSceneSnake>();
    showcase.Init({304, 5});
    const int parts = head.ChildCount();
    // Each boost is given twice, yet only one more child and one magnet may be there at the end.
    for (int i = 0; i < 2; ++i) {
        showcase.AddSpeed();
        showcase.AddMagnet();
    }
    showcase.AddLevel(10);
    EXPECT_EQ(LabelText(showcase.RoleInfo), "Lv15");
    showcase.UpdateRoleInfo(7);
    EXPECT_EQ(LabelText(showcase.RoleInfo), "Lv17");
    showcase.AddLevel(10);
    // 7 from the upgrade plus 10 for each of the two boosts.
    EXPECT_EQ(LabelText(showcase.RoleInfo), "Lv27") << "a boost keeps the upgrade bought before it";

    RunSeconds(6);
    // The sideways swing depends on the clock alone, so it can be computed for any moment. Along z
    // the head has settled at -35 after starting from -36.
    EXPECT_THAT(head.Position(), IsAt(Vec3(std::sin((-35 + 5 * Time::Now()) * -0.6), 0, -35)));
    ASSERT_EQ(showcase.Bodys.size(), 15u);
    // Fifteen parts about one unit apart reach from -35 back to -20.
    EXPECT_NEAR(showcase.Bodys.back()->Position().z, -20, 0.5f);
    EXPECT_EQ(head.ChildCount(), parts + 1);
    EXPECT_EQ(CountShown("Adsorb"), 1);
    head.Destroy();
    RunFrames();
    // The body parts, magnet and label must all go when the head does.
    EXPECT_EQ(CountShown("Dragon") + CountShown("Adsorb") + CountShown("ShowcaseRoleInfo"), 0);
}

}  // namespace
}  // namespace test
