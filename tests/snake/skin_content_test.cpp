/*
 * Checks the shipped art against what the game code relies on: tags, child order, trigger boxes
 * reaching the floor, and triangle budgets. Prefabs are instantiated from their templates by name,
 * and the skin table decides which ids are tried, so a new row is covered without a change here.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/templates.h"
#include "engine/motion/animator.h"
#include "engine/physics/trigger_box.h"
#include "engine/render/mesh_renderer.h"
#include "framework/components.h"
#include "framework/scenes/prop_item.h"
#include "support/frames.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr int HeadBudget = 1500;
constexpr int SegmentBudget = 150;
constexpr int FoodBudget = 50;
constexpr float SpawnHeight = 0.536f;

Object& Make(const std::string& name) { return Templates::Instantiate("ArtResources/Prefabs/" + name); }

int Triangles(const Object& object) { return object.Require<MeshRenderer>().GetMesh()->TriangleCount(); }

// An object spawned at the given height must still have its box touch the floor at y = 0, with a
// tolerance of 0.001. The checks are EXPECT because gtest's ASSERT returns without a value and
// cannot be used in a function that returns one.
Object& MakeTouchable(const std::string& name, std::string_view tag, float height = 0) {
    Object& object = Make(name);
    EXPECT_EQ(object.Tag(), tag) << name;
    EXPECT_LE(object.Require<TriggerBox>().WorldBounds().min.y + height, 1e-3) << name << " misses the floor";
    return object;
}

TEST(SkinContent, EverySkinHasAllItsPartsWithinBudget) {
    const Json::List& rows = Assets::ReadJson("Data/SnackSkinData").Items();
    // A skin added to the table but not to the art list, or the other way round, shows up as a
    // difference in counts.
    EXPECT_EQ(rows.size(), Assets::ReadJson("ArtResources/Skins").Fields().size());
    for (const Json& row : rows) {
        const std::string id = row["Id"].Dump();
        SCOPED_TRACE(id);
        EXPECT_TRUE(Assets::Locate("UI/UIAssets/" + row["Image"].Text() + ".png"));

        const Object& head = MakeTouchable("DragonHead/DragonHead" + id, "SnakeHead");
        for (int tier = 0; tier < 4; ++tier) {
            // Child 0 is shared by the tiers and the look of tier n is child n + 1. One look is
            // shown at a time, so the budget counts child 0 and a single look.
            const Object& look = head.Child(tier + 1);
            EXPECT_TRUE(look.Name().starts_with("Snake_head_"));
            EXPECT_EQ(look.IsActive(), tier == 0);
            EXPECT_LE(Triangles(head.Child(0)) + Triangles(look), HeadBudget);
        }

        const Object& segment = MakeTouchable("DragonBody/DragonBody" + id, "SnakeBody");
        // Child 1 stays when a tier swaps the barrel, so its triangles are taken off first: if it
        // had 40, any barrel could use 110.
        const int forBarrel = SegmentBudget - Triangles(segment.Child(1));
        EXPECT_LE(Triangles(segment.Child(0)), forBarrel);
        for (const std::string tier : {"1", "2", "3"}) {
            EXPECT_LE(Triangles(Make("DragonBodyChange" + tier).Child(0)), forBarrel);
            EXPECT_LE(Triangles(Make("DragonTailChange" + tier).Child(0)), SegmentBudget);
        }

        MakeTouchable("DragonTail/DragonTail" + id, "SnakeTail");
        EXPECT_EQ(MakeTouchable("FoodGroup/SnakeFood" + id, "BodyFoods", SpawnHeight).ChildCount(), 3);
        // Nothing more is asked of the shop model than that it can be built.
        Make("ShopSnake/ShopSnake" + id);
    }
}

TEST(SkinContent, TheBiteOpensTheMouthAndEndsAtRest) {
    Object& head = Make("DragonHead/DragonHead304");
    head.Require<Animator>().Play("Snake_Boss");
    test::RunSeconds(0.1);
    // Child 1 is the look of the first tier, the one active on a fresh head.
    EXPECT_LT(head.Child(1).LocalAngles().x, -10);
    test::RunSeconds(0.5);
    EXPECT_NEAR(head.Child(1).LocalAngles().x, 0, 0.01);
    // Reaching 1 means the clip has played through.
    EXPECT_GE(head.Require<Animator>().NormalizedTime(), 1);
}

TEST(SkinContent, CopiesOfOneFoodVaryAndStayWithinBudget) {
    for (const char* name : {"SnakeFoods/SnakeFood", "SnakeFoods/CoinFood"}) {
        const Object& food = MakeTouchable(name, "SnakeFood", SpawnHeight);
        std::set<const Mesh*> meshes;
        // The set keeps distinct meshes. If copies chose evenly between two, twenty of them would
        // all agree about once in 500,000 runs, so the check below hardly ever fails by chance.
        for (int i = 0; i < 20; ++i) meshes.insert(food.Copy().Require<MeshRenderer>().GetMesh().get());
        EXPECT_GT(meshes.size(), 1u) << name;
        for (const Mesh* mesh : meshes) EXPECT_LE(mesh->TriangleCount(), FoodBudget) << mesh->name;
    }
}

TEST(SkinContent, EachPropCarriesItsOwnType) {
    // PropItem is a framework component, so it is registered before a prop that carries it is
    // built.
    RegisterFrameworkComponents();
    const std::pair<const char*, PropType> props[] = {
        {"Magnet", PropType::Magnet}, {"Shield", PropType::Shield}, {"SpeedUp", PropType::SpeedUp}};
    for (const auto& [name, type] : props) {
        EXPECT_EQ(MakeTouchable(name, "Prop", SpawnHeight).Require<PropItem>().propType, type);
    }
}

}  // namespace
}  // namespace ravlo
