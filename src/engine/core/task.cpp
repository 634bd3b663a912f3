/*
 * Holds suspended coroutines and frame waits in one process-wide scheduler. An await that is not
 * ready arrives through Suspend. Tasks::Resume then settles the waits of earlier frames and sweeps
 * the list, resuming or destroying coroutines, until a sweep moves nothing.
 */
#include "engine/core/task.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Status = detail::Outcome::Status;

struct Suspension {
    std::coroutine_handle<> coroutine;
    Owner owner;
    std::shared_ptr<const detail::Outcome> awaited;

    bool IsOver() const { return !owner.IsAlive() || awaited->status != Status::Pending; }
    // An abandoned wait is over but cannot go on, so the waiter is destroyed, which abandons its
    // own outcome and ends those awaiting it in turn.
    bool CanGoOn() const { return owner.IsAlive() && awaited->status == Status::Settled; }
};

struct FrameWait {
    int64_t askedInFrame;
    Promise<> over;
};

struct Scheduler {
    std::vector<Suspension> suspended;
    std::deque<FrameWait> frameWaits;

    void EndFrameWaits() {
        // Waits stand in frame order, so the first from the current frame ends the loop: one asked
        // for in frame 7 settles in frame 8.
        for (; !frameWaits.empty() && frameWaits.front().askedInFrame < Time::Frame(); frameWaits.pop_front()) {
            frameWaits.front().over.Resolve();
        }
    }

    // Answers whether any task moved, which may have ended the wait of another.
    bool Sweep() {
        // Resuming a task may add to the list, so neither iterators nor references would last.
        for (size_t i = 0; i < suspended.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (!suspended[i].IsOver()) continue;
            // Emptying the slot marks it for erasure below, while the local copy keeps the awaited
            // outcome alive during the resume.
            const Suspension over = std::exchange(suspended[i], {});
            over.CanGoOn() ? over.coroutine.resume() : over.coroutine.destroy();
        }
        return std::erase_if(suspended, [](const Suspension& each) { return !each.coroutine; }) > 0;
    }
};

}  // namespace

detail::Outcome::~Outcome() {
    if (failure && !observed) LogFailure(culprit, failure);
}

void detail::Outcome::Fail(std::exception_ptr reason, Owner owner) {
    if (status != Status::Pending) return;
    status = Status::Settled;
    failure = std::move(reason);
    // Described now, because the owner may be gone when the failure is logged.
    culprit = owner.Describe();
}

void detail::Suspend(std::coroutine_handle<> coroutine, Owner owner, std::shared_ptr<const Outcome> awaited) {
    Lasting<Scheduler>().suspended.push_back({coroutine, owner, std::move(awaited)});
}

Task<> NextFrame() {
    auto& waits = Lasting<Scheduler>().frameWaits;
    // Everyone who asks within one frame shares one promise.
    if (waits.empty() || waits.back().askedInFrame != Time::Frame()) waits.push_back({Time::Frame(), {}});
    return waits.back().over.GetTask();
}

void Tasks::Resume() {
    auto& scheduler = Lasting<Scheduler>();
    scheduler.EndFrameWaits();
    while (scheduler.Sweep()) {
    }
}

size_t Tasks::SuspendedCount() { return Lasting<Scheduler>().suspended.size(); }

}  // namespace engine
