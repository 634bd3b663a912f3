// Work that waits. A function returning Task<T> is a coroutine: it starts at once, runs to its first wait, and is
// resumed in the frame's "resumed tasks" step. Its result may be awaited by any number of others, or ignored.
//
// A task belongs to its first parameter (for a member function, the object) if that can be an Owner, else to the
// process. It ends with its owner, and tasks that await it end with it. Take parameters by value, and do not make a
// capturing lambda a coroutine: references and captures do not outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/handle.h"

namespace engine {

template <class T>
class Task;

namespace detail {

struct Outcome {
    enum class Status { Pending, Settled, Abandoned };

    // A failure that nobody awaited goes to the log.
    ~Outcome();
    void Fail(std::exception_ptr reason, Owner owner);

    Status status = Status::Pending;
    std::exception_ptr failure;
    std::string culprit;
    bool observed = false;
};

struct Nothing {};

template <class T>
struct OutcomeOf : Outcome {
    using Value = std::conditional_t<std::is_void_v<T>, Nothing, T>;

    void Succeed(Value result) {
        if (status != Status::Pending) return;
        value.emplace(std::move(result));
        status = Status::Settled;
    }

    std::optional<Value> value;
};

void Suspend(std::coroutine_handle<> coroutine, Owner owner, std::shared_ptr<const Outcome> awaited);

template <class T>
struct CoroutineBase {
    CoroutineBase() = default;
    template <class First, class... Rest>
    explicit CoroutineBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First&, Owner>) owner = first;
    }
    ~CoroutineBase() {
        if (outcome->status == Outcome::Status::Pending) outcome->status = Outcome::Status::Abandoned;
    }

    Task<T> get_return_object() { return Task<T>(outcome); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { outcome->Fail(std::current_exception(), owner); }

    Owner owner = Owner::Process();
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};

template <class T>
struct Coroutine : CoroutineBase<T> {
    using CoroutineBase<T>::CoroutineBase;
    void return_value(T result) { this->outcome->Succeed(std::move(result)); }
};

template <>
struct Coroutine<void> : CoroutineBase<void> {
    using CoroutineBase::CoroutineBase;
    void return_void() { outcome->Succeed({}); }
};

}  // namespace detail

template <class T = void>
class Task {
public:
    using promise_type = detail::Coroutine<T>;

    explicit Task(std::shared_ptr<detail::OutcomeOf<T>> outcome) : outcome(std::move(outcome)) {}

    // Whether it has ended with a result or a failure.
    bool IsDone() const { return outcome->status == detail::Outcome::Status::Settled; }
    bool HasSucceeded() const { return outcome->value.has_value(); }
    bool HasFailed() const { return outcome->failure != nullptr; }

    // The result of a task that is done; throws its failure if it has one.
    T Result() const {
        outcome->observed = true;
        if (outcome->failure) std::rethrow_exception(outcome->failure);
        if constexpr (!std::is_void_v<T>) return outcome->value.value();
    }

    // Awaiting a task that is done goes straight on.
    bool await_ready() const { return IsDone(); }
    template <class Awaiter>
    void await_suspend(std::coroutine_handle<Awaiter> coroutine) const {
        detail::Suspend(coroutine, coroutine.promise().owner, outcome);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::OutcomeOf<T>> outcome;
};

// The source of a task that is completed by hand. Copies share the task, and only the first completion counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }

    void Resolve(typename detail::OutcomeOf<T>::Value result = {}) const { outcome->Succeed(std::move(result)); }
    void Reject(std::exception_ptr failure) const { outcome->Fail(std::move(failure), Owner::Process()); }

private:
    std::shared_ptr<detail::OutcomeOf<T>> outcome = std::make_shared<detail::OutcomeOf<T>>();
};

// Completes in the next frame, whatever the time scale. To wait for game time, await Tween::Wait.
Task<> NextFrame();

namespace Tasks {

// The frame's step: ends the tasks whose owner has gone and resumes those whose wait is over, oldest first.
void Resume();
size_t SuspendedCount();

}  // namespace Tasks

}  // namespace engine
