/*
 * Checks when overlapping trigger boxes report each other and which boxes a sphere query finds.
 * Box places the objects, a Listener on one of them notes the name of whatever touches it, and
 * frames are run so that a fixed step can find the overlaps. The query is compared with a plain
 * search while boxes move, turn and change size.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/trigger_box.h"
#include "support/frames.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
    void OnContact(TriggerBox& other) override {
        heard.push_back(other.Self().Name());
        if (reaction) reaction();
    }
    std::vector<std::string> heard;
    std::function<void()> reaction;
};

Object& Box(const char* name, Vec3 position, Vec3 size = Vec3(1)) {
    Object& object = Object::Create(name);
    object.Add<TriggerBox>(Vec3(0), size);
    object.SetPosition(position);
    return object;
}

// Two frames last 33 ms and a fixed step 20 ms, so at least one step falls into them; a single
// frame of 17 ms could pass without any.
void RunFixedStep() { test::RunFrames(2); }

TEST(Contact, IsReportedOnceOnEntryAndFollowsYawAndParents) {
    const auto& listener = Box("head", Vec3(0)).Add<Listener>();
    Object& carrier = Object::Create("carrier");
    Object& pole = Box("pole", {4, 0, 0}, {0.2f, 1, 10});
    pole.SetParent(&carrier);
    Box("high", {0, 3, 0});
    RunFixedStep();
    EXPECT_THAT(listener.heard, ElementsAre());

    // The pole's long side ran along z, 4 beside the head; after the turn it lies along x and
    // reaches over it. Ten frames of lasting contact must still give one report.
    pole.SetYaw(90);
    test::RunFrames(10);
    EXPECT_THAT(listener.heard, ElementsAre("pole"));

    for (const float x : {100.0f, 0.0f}) {
        carrier.SetPosition({x, 0, 0});
        RunFixedStep();
    }
    EXPECT_THAT(listener.heard, ElementsAre("pole", "pole"));
}

TEST(Contact, IsCheckedAgainBeforeDelivery) {
    Object& head = Box("head", Vec3(0));
    auto& listener = head.Add<Listener>();
    Box("first", Vec3(0));
    Object& doomed = Box("doomed", Vec3(0));
    Object& disabled = Box("disabled", Vec3(0));
    const Handle<Object> rival = Box("rival", Vec3(0));
    rival->Add<Listener>().reaction = [] { FAIL() << "a destroyed listener heard a contact"; };
    TriggerBox& reused = Box("reused", Vec3(0)).Require<TriggerBox>();
    Box("last", Vec3(0));
    // Called for "first" while the other contacts still wait. Moving a box away and switching it
    // back on must not revive its old contact. The call for "last" finds the rival gone, hence the
    // test of the handle.
    listener.reaction = [&] {
        reused.SetEnabled(false);
        reused.Self().SetPosition({50, 0, 0});
        reused.SetEnabled(true);
        doomed.Destroy();
        disabled.Require<TriggerBox>().SetEnabled(false);
        if (rival) rival->DestroyNow();
    };
    RunFixedStep();
    EXPECT_THAT(listener.heard, ElementsAre("first", "last"));
}

TEST(SphereQuery, AgreesWithAPlainSearchForBoxesOfAllSizesAsTheyMove) {
    const Layers city = LayerNamed("City");
    const auto anywhere = [] { return Vec3(Random::Range(-400.f, 400.f), 0, Random::Range(-400.f, 400.f)); };
    std::vector<TriggerBox*> boxes;
    for (int i = 0; i < 1500; ++i) {
        Object& object = Box("box", anywhere(), {1, 1, 2});
        object.SetLayer(i % 2 == 0 ? city : DefaultLayer);
        boxes.push_back(object.Get<TriggerBox>());
    }
    size_t hits = 0;
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 50; ++i) {
            Object& object = boxes[Random::IndexIn(boxes)]->Self();
            object.SetPosition(anywhere());
            object.SetYaw(Random::Range(0.f, 360.f));
            object.SetLocalScale(Random::Range(0.5f, 60.f));
        }
        const Vec3 middle = anywhere();
        const float radius = Random::Range(1.f, 60.f);
        auto expected = boxes;
        std::erase_if(expected, [&](const TriggerBox* box) {
            return box->Self().Layer() != city || glm::distance(box->ClosestPoint(middle), middle) > radius;
        });
        // Order counts too: both sides list the boxes as they were created.
        ASSERT_EQ(TriggerBox::InSphere(middle, radius, city), expected);
        hits += expected.size();
    }
    // With too few hits, empty answers could agree 200 times and prove nothing.
    EXPECT_GT(hits, 500u);
}

}  // namespace
}  // namespace engine
