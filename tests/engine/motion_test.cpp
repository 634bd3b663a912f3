/*
 * Drives tweens, tasks and the animator frame by frame and checks the state after exact spans of
 * game time, with sixty frames to a second. Tweens and tasks belong to an owner, and destroying it
 * must end them. A promise resolved between frames moves its waiting tasks on when the next frame
 * runs.
 */
#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

Task<int> Twice(Owner, Task<int> source) { co_return 2 * co_await source; }

Task<> SetAfterASecond(Owner owner, bool* flag) {
    co_await Tween::Wait(owner, 1);
    *flag = true;
}

TEST(Tween, EasesOutEndsOnTheExactFrameAndStandsStillAtTimeScaleZero) {
    Object& object = Object::Create("mover");
    bool complete = false;
    Tween::Move(object, {8, 0, 0}, 1).OnComplete([&] { complete = true; });
    RunSeconds(0.5);
    Time::SetScale(0);
    RunSeconds(5);
    // Half way through, the default easing has covered 1 - 0.5 * 0.5 = 0.75 of the 8 units. The
    // five seconds at scale zero add nothing.
    EXPECT_NEAR(object.Position().x, 6, 1e-4);

    Time::SetScale(1);
    RunFrames(29);
    EXPECT_FALSE(complete);
    RunFrames();
    EXPECT_TRUE(complete);
    EXPECT_EQ(object.Position().x, 8);
}

TEST(Tween, ASequencePlaysItsPartsInTurnAndLoopsFromItsFirstState) {
    Object& object = Object::Create("mover");
    int calls = 0;
    const Tween loop = Sequence(object)
                           .Append(Tween::Move(object, {4, 0, 0}, 1).SetEase(Ease::Linear))
                           .Join(Tween::Scale(object, Vec3(3), 0.5f))
                           .AppendCall([&] { ++calls; })
                           .AppendWait(1)
                           .Append(Tween::Move(object, {8, 0, 0}, 1).SetEase(Ease::Linear))
                           .SetLoops(Tween::Forever)
                           .Pause();
    RunSeconds(1);
    loop.Play();
    // One pass takes 3 seconds: move for 1, wait for 1, move for 1. The seventh sample lies 0.5
    // into the second pass, so x is 2 again, and the call due at 1 has run only once.
    for (const float x : {2, 4, 4, 4, 6, 8, 2}) {
        RunSeconds(0.5);
        EXPECT_NEAR(object.Position().x, x, 1e-3);
        EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
    }
    loop.Kill();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST(Ownership, TweensAndTasksOfADestroyedOwnerNeverRun) {
    Object& owner = Object::Create("owner");
    bool ran = false;
    Tween::After(owner, 1, [&] { ran = true; });
    SetAfterASecond(owner, &ran);
    const Promise<int> source;
    // The outer task belongs to the process but waits for one that dies with the owner, so it can
    // never finish and must not stay suspended either.
    const Task<int> dependant = Twice(Owner::Process(), Twice(owner, source.GetTask()));

    Object& victim = Object::Create("victim");
    // The tween's own callback destroys its owner, after which the completion must not be called.
    Sequence(Owner::Process()).Append(Tween::Progress(victim, 0, [&](float) { victim.DestroyNow(); }).OnComplete([&] {
        ran = true;
    }));

    owner.Destroy();
    // Destroy takes effect at the end of the frame, and the promise is to be resolved only after
    // that.
    RunFrames();
    source.Resolve(1);
    RunSeconds(2);

    EXPECT_FALSE(ran || dependant.IsDone());
    EXPECT_EQ(Tween::Count() + Tasks::SuspendedCount(), 0u);
}

TEST(Task, ResultsAndFailuresTravelUpAChainWithinOneFrame) {
    const test::LogWatch log;
    const Object& owner = Object::Create("owner");
    const Promise<int> good;
    const Promise<int> bad;
    const Task<int> result = Twice(owner, Twice(owner, good.GetTask()));
    // Nobody holds this task, so its failure goes to the log, once and under the owner's name.
    Twice(owner, Twice(owner, bad.GetTask()));

    good.Resolve(3);
    // A promise keeps its first result: 3 doubled twice gives 12.
    good.Resolve(5);
    bad.Reject(std::make_exception_ptr(Error("no luck")));
    EXPECT_FALSE(result.IsDone());
    RunFrames();

    EXPECT_EQ(result.Result(), 12);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("owner: no luck"));
}

TEST(Animator, PosesRaisesEventsAndGoesOnToTheNextClip) {
    Object& hand = Templates::InstantiateDocument(Json::Parse(R"({
        "children": [{"name": "finger", "position": [0, 1, 0]}],
        "Animator": {"initial": "Reach", "clips": {
            "Reach": {"length": 1, "next": "Rest", "events": [[0, "begin"], [1, "end"]],
                      "tracks": [{"target": "finger", "position": [[0, 0], [1, [4, 0, 0]]]}]},
            "Rest": {"length": 1, "loop": true, "events": [[0.5, "tick"]]}}}})"));
    auto& animator = hand.Require<Animator>();
    std::vector<std::string> events;
    animator.events.Subscribe(hand, [&](std::string_view name) { events.emplace_back(name); });

    RunSeconds(0.5);
    EXPECT_NEAR(hand.Child(0).Position().x, 2, 1e-3);
    RunSeconds(2.5);
    EXPECT_EQ(animator.Current(), "Rest");
    // After 3 seconds, Reach has taken 1 and Rest has looped twice, ticking at 1.5 and 2.5. Rest
    // has no track for the finger, which goes back to its position from the document.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.02);
    EXPECT_EQ(hand.Child(0).Position(), Vec3(0, 1, 0));
    EXPECT_THAT(events, testing::ElementsAre("begin", "end", "tick", "tick"));
}

}  // namespace
}  // namespace engine
