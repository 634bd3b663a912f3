/*
 * Checks the city mode against its real town: walls that throw snakes back, things that are eaten
 * and return, a rival's search for food, the outline effect and the layout itself. The staged
 * tests start a match with all snakes idle, then place a snake or call its eating directly and run
 * frames until the effect is due. They find things by their object names and measure collisions
 * against the footprints of the trigger boxes. The last test lets a whole match run instead and
 * follows each head through the boxes it touches, from frame to frame.
 */
#include <map>

#include "engine/physics/trigger_box.h"
#include "engine/render/outline.h"
#include "framework/tables/rows.h"
#include "match_fixture.h"
#include "modes/city_manager.h"
#include "snake/tags.h"

namespace ravlo {
namespace {

using namespace engine;

// How far a point lies within a box's footprint; negative outside it.
float Depth(Vec3 point, const TriggerBox& box) {
    // On each axis this is half the box's size minus the distance from its centre, and the smaller
    // of x and z wins; height is ignored. In a box 4 by 6 around the origin, a point at x = 1
    // gives min(2 - 1, 3 - 0) = 1, and one at x = 5 gives -3.
    const Bounds bounds = box.WorldBounds();
    const Vec3 depth = bounds.Size() / 2.0f - glm::abs(point - bounds.Center());
    return std::min(depth.x, depth.z);
}

class City : public MatchTest {
protected:
    // The cast to a reference throws if the active match is not a CityManager, so the City scene
    // must be open first.
    Object& Map() const { return *dynamic_cast<CityManager&>(*match).MapObj; }

    // The first thing of a kind ("House") that has not been eaten.
    Object& Thing(std::string_view kind) const {
        Object* found = nullptr;
        Map().ForTree([&](Object& each) {
            // The name must be the kind plus exactly three more characters, so a longer kind that
            // begins with the same word does not match.
            const bool isThing = each.Name().starts_with(kind) && each.Name().size() == kind.size() + 3;
            if (!found && isThing && each.IsActive()) found = &each;
        });
        return found ? *found : throw Error("the town has no {}", kind);
    }

    // Sets a snake running north from just south of the box.
    static void AimAt(const TriggerBox& box, SnakeRoleCtr& snake) {
        const Bounds bounds = box.WorldBounds();
        snake.Self().SetPosition({bounds.Center().x, 0, bounds.min.z - 0.5f});
        snake.Self().Face(Axis::Forward);
        snake.MoveRotaDown(Axis::Forward);
        // A rival would otherwise choose its own course, so it is put in Idle with 60 on CurTime
        // before it is set moving.
        if (auto* rival = dynamic_cast<AISnakeRoleCtr*>(&snake)) {
            rival->Behavior = AISnakeBehavior::Idle;
            rival->CurTime = 60;
        }
        snake.snakeRole->StateController->ChangeState(SnakeStateEnum::Move);
    }
};

TEST_F(City, WhatCannotBeEatenThrowsASnakeBackAndLocksItsSteering) {
    StartStill(SceneName::City);
    const std::pair<SnakeRoleCtr*, Object*> cases[]{{&Player(), &Thing("House")},
                                                    {&Player(), &Map().Child("Obstacles/Pond")},
                                                    {Rivals()[0], &Thing("Shop")},
                                                    {Rivals()[1], &Map().Child("Obstacles/Rockery")}};
    for (const auto& [snake, wall] : cases) {
        SCOPED_TRACE(wall->Name());
        // Level 1 keeps the snake too small to eat the building in its way.
        snake->Level = snake->Exp = 1;
        const auto& box = wall->Require<TriggerBox>();
        AimAt(box, *snake);
        ASSERT_TRUE(test::RunUntil([&] { return snake->Rigidity; }));
        EXPECT_NEAR(Depth(snake->Self().Position(), box), 0, 0.5f);

        // This asks for north again while steering is locked. The snake must still head south 0.2
        // seconds later, over a unit clear of the wall and with the lock released.
        snake->MoveRotaDown(Axis::Forward);
        test::RunSeconds(0.2);
        EXPECT_LT(snake->Self().Forward().z, -0.9f);
        EXPECT_LT(Depth(snake->Self().Position(), box), -1);
        EXPECT_FALSE(snake->Rigidity);
        // Stops this snake before the next case, which may use the same one.
        Freeze();
    }
}

TEST_F(City, AHeadThatStandsInAWallStrikesNoSparks) {
    StartStill(SceneName::City);
    for (Object* wall : {&Thing("House"), &Map().Child("Obstacles/Pond")}) {
        Player().Self().SetPosition(wall->Position() + Vec3(1, 0, 0));
        test::RunSeconds(0.5);
        EXPECT_EQ(Scene::Find("Collision"), nullptr);
    }
    // The snake still stands in the pond, and only its state changes. That sparks appear now shows
    // that the checks above did not pass merely because the effect cannot be found.
    Player().snakeRole->StateController->ChangeState(SnakeStateEnum::Move);
    test::RunSeconds(0.2);
    EXPECT_NE(Scene::Find("Collision"), nullptr);
}

TEST_F(City, ARivalSeeksTheNearestThingWithinTenUnits) {
    StartStill(SceneName::City);
    AISnakeRoleCtr& rival = *Rivals().front();
    rival.Self().SetPosition(Thing("Cone").Position() + Vec3(0.5f, 0, 1));
    rival.LookFoodBehavior();
    EXPECT_EQ(rival.Target.Get(), &Thing("Cone"));

    rival.Self().SetPosition({200, 0, 220});
    rival.LookFoodBehavior();
    EXPECT_EQ(rival.Behavior, AISnakeBehavior::Idle);
}

TEST_F(City, OnlyThePlayersFirstBuildingBringsOutTheOutlines) {
    StartStill(SceneName::City);
    const auto& outline = Scene::Require("MainCamera").Require<Outline>();
    // None of these three may show the outlines: the player given a house at its starting level,
    // the player at 100 given a bus, and a rival at 100 given a shop.
    Player().EatCity(Thing("House"), false);
    SetLevel(Player(), 100);
    SetLevel(*Rivals().front(), 100);
    Player().EatCity(Thing("Bus"), false);
    Rivals().front()->EatCity(Thing("Shop"), false);
    EXPECT_FALSE(outline.IsEnabled());

    AimAt(Thing("House").Require<TriggerBox>(), Player());
    test::RunSeconds(0.1);
    EXPECT_TRUE(outline.IsEnabled());
}

TEST_F(City, EveryEatenThingComesBackAtItsOwnTimeEvenIfItsEaterIsGone) {
    StartStill(SceneName::City);
    Object &cone = Thing("Cone"), &bin = Thing("Bin");
    const Vec3 home = cone.Position();
    Player().EatCity(cone, false);
    // The skin changes while the cone is away, so its return must not depend on the snake that ate
    // it.
    Send(UIEventEnum::ChangePlayerSkin);
    test::RunSeconds(3);
    Freeze();
    Rivals().front()->EatCity(bin, false);

    // The cone has now been gone for 3 + 21 = 24 seconds and must return within the next one. The
    // bin was eaten 3 seconds later, so it is still away then and is due by 24.5 seconds of its
    // own.
    test::RunSeconds(21);
    EXPECT_FALSE(cone.IsActive());
    test::RunSeconds(1);
    EXPECT_TRUE(cone.Require<TriggerBox>().IsRunning());
    EXPECT_LT(glm::distance(cone.Position(), home), 1e-3f);
    EXPECT_EQ(cone.LocalScale(), Vec3(1));
    EXPECT_FALSE(bin.IsActive());
    test::RunSeconds(2.5);
    EXPECT_TRUE(bin.Require<TriggerBox>().IsRunning());
}

TEST_F(City, TheTownHasEveryKindAndNothingStandsInAnothersWay) {
    Open(SceneName::City);
    std::map<int, int> counts;
    for (const TriggerBox* box : Map().GetAllInTree<TriggerBox>()) {
        const Object& thing = box->Self();
        SCOPED_TRACE(thing.Describe());
        const Bounds bounds = box->WorldBounds();
        ASSERT_EQ(thing.WorldScale(), Vec3(1));
        ASSERT_EQ(thing.Rotation(), NoRotation);
        // Clamping leaves a corner unchanged only if it already lies on the map.
        ASSERT_TRUE(ClampToMap(bounds.min) == bounds.min && ClampToMap(bounds.max) == bounds.max);
        // The sphere's radius is the full diagonal of the box, which makes it a wide first search;
        // Overlaps then decides.
        for (const TriggerBox* other : TriggerBox::InSphere(thing.Position(), glm::length(bounds.Size()))) {
            ASSERT_TRUE(other == box || !other->Shape().Overlaps(box->Shape())) << other->Describe();
        }
        if (thing.Tag() != Tags::City) continue;
        // A box on a "leg" takes the name of its parent. The last three characters are the row's
        // number, so "House012" would look up 12.
        const std::string& name = (thing.Name() == "leg" ? *thing.Parent() : thing).Name();
        // Keyed by Id, so repeated things of one kind add a single entry to the size compared
        // below.
        ++counts[CityData::GetDataById(std::stoi(name.substr(name.size() - 3))).Id];
    }
    EXPECT_EQ(counts.size(), CityData::GetAllData().size());

    Map().Child("AI").ForTree([](const Object& start) {
        EXPECT_THAT(TriggerBox::InSphere(start.Position(), 6, LayerNamed("City")), testing::IsEmpty());
    });
}

// The player charges blindly in straight lines, and never lets go of the stick.
TEST_F(City, ThroughAWholeMatchNoHeadCrossesAWallOrSticksInOne) {
    // One unbroken stay of a head in a box: how deep it was on the first frame, and for how many
    // frames it has been inside.
    struct Visit {
        float firstDepth;
        int frames = 0;
    };
    std::map<std::pair<const Object*, const TriggerBox*>, Visit> visits;
    int bounces = 0;

    Open(SceneName::City);
    Start();
    for (int frame = 0; match->State() == GameState::Start; ++frame) {
        Player().Invincible = true;
        // The integer division holds a heading for 120 frames and then turns it by 137 degrees: 0,
        // 137, 274 and so on.
        Send(UIEventEnum::KeyDown, {DirectionOfYaw(static_cast<float>(frame / 120 * 137))});
        test::RunFrames(1);
        // Only stays that are found again this frame are put back into visits. A head that leaves
        // a box and returns therefore starts a new stay with a new first depth.
        auto earlier = std::exchange(visits, {});
        for (const Handle<Object> head : match->standings.RoleList) {
            for (const TriggerBox* box : TriggerBox::InSphere(head->Position(), 0.01f)) {
                if (!box->Self().IsWithin(Map())) continue;
                const float depth = Depth(head->Position(), *box);
                const auto [entry, isNew] = earlier.try_emplace({head.Get(), box}, Visit{depth});
                Visit& visit = visits.insert(*entry).first->second;
                bounces += isNew;
                ASSERT_LT(depth, visit.firstDepth + 2 * ConfigCtr::maxspeed) << box->Describe();
                ASSERT_LT(++visit.frames, 90) << box->Describe();
            }
        }
    }
    // Guards against an empty pass: without enough contacts the limits above would hardly be
    // tested.
    EXPECT_GT(bounces, 100);
}

}  // namespace
}  // namespace ravlo
