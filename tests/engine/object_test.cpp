/*
 * Exercises the life of objects and components, their place in space, and signals. Recorder writes
 * the steps it is given into one list, so the order of creation, frames and destruction can be
 * compared as text. Doer runs a given function in each update, to throw or destroy in the middle
 * of a frame.
 */
#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Outlives a single test: the test of copies clears it first, and the test of the reordered tree
// looks only at the last entry.
std::vector<std::string> steps;

class Recorder : public Component {
protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { steps.push_back(Self().Name() + ' ' + step); }
};

struct Doer : Component {
    explicit Doer(std::function<void()> work) : work(std::move(work)) {}
    void OnUpdate() override { work(); }
    std::function<void()> work;
};

struct FixedCounter : Component {
    void OnFixedStep() override { ++count; }
    int count = 0;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(Object, StepsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<Object> object = Object::Create("a");
    const Handle<Recorder> recorder = object->Add<Recorder>();
    // Only marks the object: it still gets the whole next frame and then ends.
    object->Destroy();
    EXPECT_TRUE(object->IsDoomed());
    test::RunFrames(2);

    EXPECT_THAT(steps, ElementsAre("a create", "a enable", "a first", "a update", "a late", "a disable", "a destroy"));
    // Handles to the old object must stay empty even when a new one takes its place.
    Object::Create("takes over a freed slot");
    EXPECT_FALSE(object || recorder);
    EXPECT_THROW(object->Name(), Error);
}

TEST(Object, ACopyIsCreatedChildrenFirstAndRunsOnlyWhileActive) {
    Object& original = Object::Create("root");
    original.SetActive(false);
    original.Add<Recorder>();
    Object::Create("child", &original).Add<Recorder>();
    steps.clear();

    Object& copy = original.Copy({.position = Vec3(1, 0, 0)});
    test::RunFrames();
    // The original is inactive as well, so the search finds neither child until the copy is
    // switched on, and then only the copy's.
    EXPECT_EQ(Scene::Find("child"), nullptr);
    copy.SetActive(true);

    EXPECT_THAT(steps, ElementsAre("child create", "root create", "root enable", "child enable"));
    EXPECT_EQ(Scene::Require("child").Position(), Vec3(1, 0, 0));
}

TEST(Object, AFailingOrSelfDestroyingStepDoesNotStopTheOthers) {
    const test::LogWatch log;
    int runs = 0;
    Object::Create("clumsy").Add<Doer>([] { throw Error("dropped it"); });
    Object& fleeting = Object::Create("fleeting");
    fleeting.Add<Doer>([&] { fleeting.DestroyNow(); });
    fleeting.Add<Doer>([] { FAIL() << "ran after its object was destroyed"; });
    Object::Create("steady").Add<Doer>([&] { ++runs; });
    test::RunFrames(2);

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log.Count("clumsy: dropped it"), 2);
}

TEST(Object, EveryComponentEndsEvenIfADestructionStepReordersTheTree) {
    struct Shuffler : Component {
        // While the root's children are being ended, the last one moves in front of the current
        // one; a plain walk by index would miss it.
        void OnDestroy() override { Self().Parent()->Child("last").SetSiblingIndex(0); }
    };
    Object& root = Object::Create("root");
    Object::Create("first", &root).Add<Shuffler>();
    Object::Create("last", &root).Add<Recorder>();
    root.DestroyNow();
    EXPECT_EQ(steps.back(), "last destroy");

    EXPECT_THROW(Object::Create("too late", &root), Error);
    EXPECT_EQ(Object::Count(), 0u);
}

TEST(Object, FixedStepsFollowScaledTime) {
    const auto& counter = Object::Create("clock").Add<FixedCounter>();
    test::RunSeconds(2);
    Time::SetScale(0);
    test::RunSeconds(1);
    // 50 steps a second for 2 seconds; the second at scale zero adds none.
    EXPECT_EQ(counter.count, 100);
}

TEST(Object, SpaceIsLeftHandedAndSurvivesANewParent) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetYaw(90);
    parent.SetLocalScale(2);
    EXPECT_THAT(parent.Forward(), IsNear(Axis::Right));
    // Yaw 90 turns z onto x and the scale doubles it: 10 + 2 * 1 = 12.
    EXPECT_THAT(parent.ToWorld({0, 0, 1}), IsNear(Vec3(12, 0, 0)));

    Object& child = Object::Create("child");
    child.SetAngles({30, -170, 20});
    child.SetParent(&parent);
    // The child's local values must make up for the parent's offset, turn and scale, so that
    // nothing changes in the world.
    EXPECT_THAT(child.Position(), IsNear(Vec3(0)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    // Changes only the yaw: halfway between back and left is -135 degrees, while 30 and 20 stay.
    child.Face({-1, 0, -1});
    EXPECT_THAT(child.Angles(), IsNear(Vec3(30, -135, 20)));
    EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST(Signal, ASubscriptionEndsWithItsOwnerAndMayChangeWhileItIsCalled) {
    Signal<int> signal;
    std::vector<int> heard;
    Object& brief = Object::Create("brief");
    signal.Subscribe(Owner::Process(), [&](int value) {
        // Added during the call for 1, this one hears 2 first.
        if (value == 1) signal.Subscribe(Owner::Process(), [&](int later) { heard.push_back(-later); });
        // The subscription of brief comes later in the same call and must be skipped, so 2 is not
        // noted.
        if (value == 2) brief.DestroyNow();
    });
    signal.Subscribe(brief, [&](int value) { heard.push_back(value); });
    signal(1);
    signal(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

}  // namespace
}  // namespace engine
