/*
 * Exercises the event layer from the bottom up: typed parameter lists, handlers found by name,
 * timers, the broadcast bus and the state machine. Handlers write lines to a shared journal or
 * raise a counter, and the tests compare the order and number of calls. Happened() also empties
 * the journal, so each check sees just what came after the one before. Timers and listeners belong
 * to an owner, and much of what is tested is that they end with it.
 */
#include <gmock/gmock.h>

#include <bit>

#include "framework/events/event_manager.h"
#include "framework/events/state_machine.h"
#include "framework/events/time_manager.h"
#include "framework/util/enums.h"
#include "support/bench.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace ravlo {
namespace {

using namespace engine;
using test::Happened;
using test::journal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(ParamList, GivesBackWhatWasPutInAndRefusesOtherTypes) {
    Object& object = Object::Create("thing");
    int calls = 0;
    const ParamList param{2, "text", Vec3(1, 2, 3), object, [&] { ++calls; }, std::vector{4, 5}, nullptr};

    // A plain int can be read back as an enum; here 2 becomes Bounty.
    EXPECT_EQ(param.Get<GameMode>(0), GameMode::Bounty);
    EXPECT_EQ(param.Get<std::string>(1), "text");
    EXPECT_EQ(param.Get<Vec3>(2), Vec3(1, 2, 3));
    EXPECT_EQ(&param.Get<Object>(3), &object);
    param.Get<Action>(4)();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(param.Get<std::vector<int>>(5), ElementsAre(4, 5));
    // A null entry yields the fallback, while a wrong type or an index past the end throws.
    EXPECT_EQ(param.GetOr(6, -1), -1);

    EXPECT_THROW(param.Get<int>(1), ParamError);
    EXPECT_THROW(param.Get<Handle<Component>>(3), ParamError);
    EXPECT_THROW(param.Get<int>(7), ParamError);

    // The list holds a handle, not ownership: once the object is gone the entry reads as null and
    // does not throw.
    object.DestroyNow();
    EXPECT_FALSE(param.Get<Handle<Object>>(3));
}

TEST(ParamList, CarriesAHandleToAClassThatTheSenderHasOnlyHeardOf) {
    struct Stranger;
    Object& object = Object::Create("thing");
    // Stranger is never defined, so no conversion through its bases is possible. bit_cast needs
    // equal sizes and trivially copyable types, which Handle has to keep for any class.
    const ParamList param{std::bit_cast<Handle<Stranger>>(Handle(object))};
    EXPECT_EQ(&param.Get<Object>(0), &object);
}

struct Greeter : EventReceiver {
    virtual ~Greeter() = default;
    void HelloUIEvent(const std::string& name, int times) { journal.push_back(fmt::format("{} x{}", name, times)); }
    void ByeUIEvent() { journal.emplace_back("bye"); }
    RAVLO_HANDLERS(EventReceiver, HelloUIEvent, ByeUIEvent);
};

// ByeUIEvent is not virtual. Listing it again in this class's handlers is what lets it win over
// the inherited one, while HelloUIEvent is still found through Greeter.
struct FormalGreeter : Greeter {
    void ByeUIEvent() { journal.emplace_back("farewell"); }
    RAVLO_HANDLERS(Greeter, ByeUIEvent);
};

TEST(Handlers, AreInheritedHiddenAndChecked) {
    FormalGreeter greeter;
    greeter.Receive("Hello", "UIEvent", {"Ann", 2});
    greeter.Receive("Bye", "UIEvent", {});
    // The handler's name is the event name joined to the type, case included. No handler matches
    // this call or the next, and both pass silently.
    greeter.Receive("Hello", "CtrEvent", {});
    greeter.Receive("bye", "UIEvent", {});
    EXPECT_THAT(Happened(), ElementsAre("Ann x2", "farewell"));

    // Too few, too many and swapped arguments each throw an error that names the handler, before
    // its body runs.
    for (const ParamList& misfit : {ParamList{"Ann"}, ParamList{"Ann", 2, 3}, ParamList{2, "Ann"}}) {
        EXPECT_THAT([&] { greeter.Receive("Hello", "UIEvent", misfit); },
                    ThrowsMessage<ParamError>(HasSubstr("HelloUIEvent")));
    }
    EXPECT_THAT(Happened(), IsEmpty());
}

struct Counter : Tracked {
    void Count() { ++count; }
    void Add(const ParamList& param) { count += param.Get<int>(0); }
    int count = 0;
};

class Timers : public testing::Test {
protected:
    void Tick(int ticks) {
        while (ticks-- > 0) timers.CheckTime();
    }

    TimeManager& timers = TimeManager::Instance();
    Counter counter;
};

// A tick is 20 ms, and a new timer joins on the first tick without counting it. So 1000 ms takes 1
// + 50 ticks.
TEST_F(Timers, CountFromTheTickAfterTheMergeAndDropTheExcess) {
    timers.One(1000, {&counter, &Counter::Add}, {100});
    Tick(50);
    EXPECT_EQ(counter.count, 0);
    Tick(1);
    EXPECT_EQ(counter.count, 100);

    timers.Loop(30, {&counter, &Counter::Count});
    // 30 ms is passed at the second tick, at 40, and the extra 10 is dropped. It therefore fires
    // every second tick, 50 times in 100, which lifts the count from 100 to 150.
    Tick(1 + 100);
    EXPECT_EQ(counter.count, 150);
}

TEST_F(Timers, FollowTheFixedStepUnlessPaused) {
    timers.Loop(100, {&counter, &Counter::Count});
    test::RunSeconds(1.05);
    EXPECT_EQ(counter.count, 10);
    timers.PauseAll();
    test::RunSeconds(1);
    timers.PlayAll();
    test::RunSeconds(0.1);
    EXPECT_EQ(counter.count, 11);
}

TEST_F(Timers, RefuseAHandlerUntilItsTimerIsRemoved) {
    const test::LogWatch log;
    const OwnedAction count{&counter, &Counter::Count};
    timers.Loop(20, count);
    // The same action may have only one timer, so this is refused with a warning and the loop
    // alone counts: one joining tick, then two firings.
    timers.One(20, count);
    timers.ClearTime(counter);  // does not reach a pending timer
    Tick(3);
    EXPECT_EQ(counter.count, 2);

    timers.ClearTime(count);
    // Still refused, because the cleared timer has not yet been taken out. Nothing runs afterwards
    // and the count stays at 2.
    timers.Loop(20, count);
    Tick(5);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(log.Count("请不要重复注册计时器"), 2);
}

TEST_F(Timers, KeepAnOwnersPlaceWhenItsLastTimerEnds) {
    Counter first;
    Counter second;
    timers.One(20, {&first, [] { journal.emplace_back("first"); }});
    Tick(2);
    timers.Loop(20, {&second, [] { journal.emplace_back("second"); }});
    // Although registered after second, first fires before it, because owners run in the order in
    // which they first appeared.
    timers.Loop(20, {&first, [] { journal.emplace_back("first"); }});
    Tick(2);
    EXPECT_THAT(Happened(), ElementsAre("first", "first", "second"));
}

TEST_F(Timers, NeverFireForADestroyedOwner) {
    auto owner = std::make_unique<Counter>();
    timers.Loop(40, {owner.get(), [this] { counter.Count(); }});
    Tick(1);
    // Leaves one timer running and one waiting to join when the owner dies; both must be dropped.
    // The lambdas use the fixture and not the owner, so a stray call would show in the count.
    timers.One(20, {owner.get(), [this] { counter.Count(); }});
    owner.reset();
    Tick(10);
    EXPECT_EQ(counter.count, 0);
}

TEST_F(Timers, SurviveAFailingHandlerAndMayBeClearedFromOne) {
    const test::LogWatch log;
    timers.Loop(20, {&counter, [] { throw Error("broken"); }});
    // Fires on the third counted tick, after the failing loop has run three times. Clear() also
    // drops the timer added just before it, so nothing counts in the remaining ticks.
    timers.One(60, {&counter, [this] {
                        timers.Loop(20, {&counter, &Counter::Count});
                        timers.Clear();
                    }});
    Tick(10);
    EXPECT_EQ(log.Count("broken"), 3);
    EXPECT_EQ(counter.count, 0);
}

TEST(EventBus, ReachesEachListenerOnceAsOfTheBroadcast) {
    auto& bus = EventManager_::Instance();
    Counter first;
    Counter second;
    // Second still hears the broadcast during which it is removed, and hears it once despite two
    // registrations. The next broadcast misses it, so the count is 5, not 10 or more.
    bus.AddListener("x", {&first, [&] { bus.RemoveCallAllListener(second); }});
    bus.AddListener("x", {&second, &Counter::Add});
    bus.AddListener("x", {&second, &Counter::Add});
    bus.Brocasts("x", {5});
    bus.Brocasts("x", {5});
    bus.Brocasts("unheard of");
    EXPECT_EQ(second.count, 5);
}

// Starts a timer and a listener on entering and never removes them, so that any cleanup seen is
// the machine's work.
struct NotingState : StateBase {
    explicit NotingState(std::string name) : StateBase(nullptr) { StateType = std::move(name); }

    void OnEnter(const ParamList&) override {
        Note("enter");
        TimeManager::Instance().Loop(100, {this, [this] { Note("timer"); }});
        EventManager_::Instance().AddListener("x", {this, [this] { Note("hear"); }});
    }
    void OnLeave(const ParamList&) override { Note("leave"); }
    void OnUpdate() override { ++frames; }
    void Note(std::string_view what) const { journal.push_back(fmt::format("{} {}", what, StateType)); }

    int frames = 0;
};

TEST(StateMachine, CleansUpAfterTheStateThatItLeaves) {
    const test::LogWatch log;
    auto& machine = Object::Create("snake").Add<StateMachineBase>();
    const auto idle = std::make_shared<NotingState>("idle");
    machine.AddState(idle);
    // A second state of the same type is refused; the frames counted on the first instance show
    // that it is the one kept.
    machine.AddState(std::make_shared<NotingState>("idle"));
    machine.AddState(std::make_shared<NotingState>("move"));
    EXPECT_FALSE(machine.CurrStateType());

    machine.ChangeState("idle");
    // Removing the current state does not stop it: it goes on updating until the next change.
    machine.RemoveState("idle");
    machine.ChangeState("fly");
    test::RunFrames(3);
    EXPECT_EQ(idle->frames, 3);

    // The test still holds a pointer to idle, so its timer and listener must end because the state
    // is left, not because it is destroyed. In 0.15 s a 100 ms timer fires once.
    machine.ChangeState("move");
    test::RunSeconds(0.15);
    EventManager_::Instance().Brocasts("x");
    EXPECT_THAT(Happened(), ElementsAre("enter idle", "leave idle", "enter move", "timer move", "hear move"));
    EXPECT_THAT(log.Lines(),
                ElementsAre("状态机已经存在idle类型的状态，无法添加。", "状态机不存在fly状态，无法更换。"));
}

}  // namespace
}  // namespace ravlo
