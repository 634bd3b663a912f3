// A piece of behaviour on an object. A component overrides the steps that it needs, and pays nothing for the others.
#pragma once

#include <array>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/roster.h"

namespace engine {

class Object;
class Settings;
class TriggerBox;

// The steps that reach many components in turn.
enum class Step { FirstFrame, Update, LateUpdate, FixedStep, Contact, Moved };
inline constexpr size_t StepCount = 6;

class Component : public Tracked {
public:
    Component() = default;
    // Copying an object copies its components' fields; the copies are then created afresh.
    Component(const Component& original) : Tracked(original), enabled(original.enabled) {}

    // The object that carries it.
    Object& Self() const { return *self; }
    std::string Describe() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and on an active object.
    bool IsRunning() const { return running; }

    // Takes it off its object at the end of the frame.
    void Destroy();

    // Reads its member of a template, before OnCreate. Other objects of the template may not exist yet.
    virtual void Configure(Settings&) {}

    // Once, active or not, when the whole template or copy stands. Children are created before their parent.
    virtual void OnCreate() {}
    // Whenever it begins and ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedStep() {}
    // The trigger box of its object has begun to touch another.
    virtual void OnContact(TriggerBox&) {}
    // Its object's place, rotation or scale in the world has changed since Object::ReportMoves last ran.
    virtual void OnMoved() {}
    // Its object has been given another parent.
    virtual void OnReparented() {}
    virtual void OnDestroy() {}

    // The running components that take a step, in the order in which they began to.
    static Roster<Component>& Taking(Step step);
    // Runs the first-frame, update, late or fixed step of all who take it.
    static void Run(Step step);

private:
    friend class Object;

    // What Object::Add learns of the concrete class.
    struct Kind {
        std::array<bool, StepCount> takes;
        std::unique_ptr<Component> (*copy)(const Component& original);
    };
    template <class T>
    static const Kind& KindOf();

    bool Takes(Step step) const { return kind->takes[static_cast<size_t>(step)]; }
    void Join(Step step);
    void JoinSteps();
    void Create();
    void Refresh();
    void RunFirstFrame();
    void End();

    Object* self = nullptr;
    const Kind* kind = nullptr;
    std::array<Seat, static_cast<size_t>(Step::Moved)> seats;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool ended = false;
};

namespace detail {

// An override changes the class in the method's type, or hides the method; either way the requirement fails.
template <class Method>
concept OfComponent =
    std::same_as<Method, void (Component::*)()> || std::same_as<Method, void (Component::*)(TriggerBox&)>;

// In the order of Step.
template <class T>
inline constexpr std::array<bool, StepCount> StepsTakenBy{// clang-format off
    !requires { requires OfComponent<decltype(&T::OnFirstFrame)>; },
    !requires { requires OfComponent<decltype(&T::OnUpdate)>; },
    !requires { requires OfComponent<decltype(&T::OnLateUpdate)>; },
    !requires { requires OfComponent<decltype(&T::OnFixedStep)>; },
    !requires { requires OfComponent<decltype(&T::OnContact)>; },
    !requires { requires OfComponent<decltype(&T::OnMoved)>; },
// clang-format on
};  // namespace engine

// A component that cannot be copied is left out of its object's copy.
template <class T>
std::unique_ptr<Component> CopyOf([[maybe_unused]] const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
    return nullptr;
}

}  // namespace detail

template <class T>
const Component::Kind& Component::KindOf() {
    static constexpr Kind kind{detail::StepsTakenBy<T>, detail::CopyOf<T>};
    return kind;
}

}  // namespace engine
