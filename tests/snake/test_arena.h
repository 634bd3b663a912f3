// An empty arena with the real templates, and ways to put snakes and items into it.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/components.h"
#include "snake/body/snake_body.h"
#include "snake/rules/mode_role_ctrs.h"
#include "support/frames.h"

namespace test {

using namespace engine;
using namespace ravlo;

// Gives tests an arena whose snakes, food and props are copied from the real pooled templates,
// without a match's own rules for deaths. The fixture builds the arena first, then SetUp pools the
// common templates, so that later Add calls for them need not wait. AddSnake wires up a head and
// starts its loading, while AddFood and AddProp also enter their copies in the arena's lists.
// IsWhole and CountShown then inspect what the frames have made of it all.
class TestArena final : public Arena {
public:
    // Both kinds of death end up in one list: the player's as "player", a rival's under its
    // nickname.
    void PlayerDeathEvent(Object&) override { deaths.emplace_back("player"); }
    void AIDeathEvent(Object&, const std::string& nickName, int) override { deaths.push_back(nickName); }

    std::vector<std::string> deaths;
};

// The defaults give a level 1 rival of four segments that starts to move as soon as it has loaded.
struct SnakePlan {
    int level = 1;
    int length = 4;
    Vec3 at{0};
    float yaw = 0;
    int skin = 304;
    std::string name = "rival";
    bool moves = true;
};

class ArenaTest : public testing::Test {
protected:
    // Its chain stands once its templates are pooled, which for skin 304 they are.
    template <class Controller = AISnakeRoleCtr, class Role = SnakeRole>
    Controller& AddSnake(const SnakePlan& plan = {}) {
        Object& head = Pooled(HeadTemplate(plan.skin)).Copy({plan.at, FromEuler({0, plan.yaw, 0})});
        auto& role = head.Add<Role>();
        auto& snake = head.Add<Controller>();
        // Subscribed before Init, so that a load which completes during Init is noticed too.
        // `moves` is copied because `plan` may be a temporary that is gone when the event comes.
        role.LoadComplete.Subscribe(role, [&role, moves = plan.moves] {
            if (moves) role.StateController->ChangeState(SnakeStateEnum::Move);
        });
        role.MoveRotaUp();
        role.Init({4, plan.skin, plan.level, true, plan.length});
        snake.Init({plan.name, plan.level});
        // Restock and other users of `arena.Player` depend on this; a later player snake takes the
        // place of an earlier one.
        if (snake.IsPlayer) arena.Player = head;
        return snake;
    }

    // Turns a runtime flag into the template argument, so that one parameterized test can cover
    // both controllers.
    SnakeRoleCtr& AddEither(bool isPlayer, const SnakePlan& plan) {
        if (isPlayer) return AddSnake<PlayerSnakeRoleCtr>(plan);
        return AddSnake(plan);
    }

    Object& AddFood(Vec3 at, const std::string& name = "SnakeFoods/SnakeFood") {
        Object& food = Pooled(name).Copy({at + Axis::Up * ItemHeight});
        // A copy counts towards `Foods.Count()` only once it is added here.
        arena.Foods.Add(food);
        return food;
    }

    Object& AddProp(const std::string& name, Vec3 at) {
        Object& prop = Pooled(name).Copy({at + Axis::Up * ItemHeight});
        arena.Props.Add(prop);
        return prop;
    }

    Object& Pooled(const std::string& name) {
        const auto request = arena.GetPrefabPoolObj(name);
        // Runs frames for up to ten seconds of game time until the template has loaded. RunUntil
        // checks first, so a request that is already done costs no frame; otherwise everything
        // else in the arena moves on meanwhile.
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return *request.Result();
    }

    void SetUp() override {
        for (const std::string& name : {HeadTemplate(304), BodyTemplate(304), TailTemplate(304)}) Pooled(name);
        for (const char* name : {"FoodGroup/SnakeFood304", "FoodGroup/CoinFood", "SnakeFoods/SnakeFood"}) Pooled(name);
        for (const char* name : {"RoleInfo", "OwnRoleInfo", "ShowcaseRoleInfo"}) Pooled(name);
    }

    // Initialized with the fixture itself, so components, canvas and arena exist before SetUp asks
    // for templates.
    TestArena& arena = Build();

private:
    static TestArena& Build() {
        RegisterFrameworkComponents();
        Object::Create("Canvas").Add<Canvas>();
        return Object::Create("SceneManager").Add<TestArena>();
    }
};

// Every segment knows its index, its head and what is in front, and only the last is a tail.
inline testing::AssertionResult IsWhole(const SnakeRole& role) {
    // With four segments, 0 must follow the head, 1 to 3 must each follow the one before, and only
    // 3 may be a tail. The first mismatch is reported by its index; an empty chain passes.
    for (int i = 0; i < role.Length(); ++i) {
        const Handle<Object> segment = role.Bodys[i];
        if (!segment || segment->IsDoomed()) return testing::AssertionFailure() << "segment " << i << " is gone";
        const auto& link = segment->Require<SnakeBody>();
        const bool isLast = i == role.Length() - 1;
        const bool isLinked = link.Index == i && link.Head.Get() == &role.Self() &&
                              link.Parent.Get() == (i > 0 ? role.Bodys[i - 1].Get() : &role.Self());
        // Comparing the two booleans catches both a tail in the middle and a plain body at the
        // end.
        const bool isRightKind =
            (link.bodyType == BodyType::Tail) == isLast && segment->Tag() == (isLast ? "SnakeTail" : "SnakeBody");
        if (!isLinked || !isRightKind) return testing::AssertionFailure() << "segment " << i << " is out of place";
    }
    return testing::AssertionSuccess();
}

// Root objects in the arena, leaving out the pooled ones below it.
inline int CountShown(std::string_view name) {
    int count = 0;
    Object::Roots().ForEach(
        [&](Object& root) { count += root.Name().starts_with(name) && root.IsActive() && root.Position().y >= 0; });
    return count;
}

inline std::string LabelText(Handle<Object> label) { return label->Child("box/lv").Require<Text>().Content(); }

// Allows a thousandth of a unit for rounding.
MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 1e-3f; }

}  // namespace test
