// Something to run on behalf of an owner, as timers and the event bus keep it:
//     {this, &MatchClock::OnSecond}        {this, [this] { Close(); }}
// The function takes a ParamList or nothing. Two actions are equal when they have one owner and run one member
// function, or one lambda expression.
#pragma once

#include "framework/events/param_list.h"

namespace ravlo {

class OwnedAction {
public:
    struct Identity {
        engine::Owner owner;
        const std::type_info* type;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const Identity& other) const {
            return owner == other.owner && *type == *other.type && method == other.method;
        }
    };

    template <std::derived_from<engine::Tracked> Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    OwnedAction(Receiver* owner, Method method)
        : identity{owner, &typeid(Method)}, run(Adapt(std::bind_front(method, owner))) {
        static_assert(sizeof(Method) <= sizeof(identity.method));
        std::memcpy(identity.method.data(), &method, sizeof(Method));
    }

    template <class Lambda>
        requires std::is_class_v<Lambda>
    OwnedAction(engine::Owner owner, Lambda lambda) : identity{owner, &typeid(Lambda)}, run(Adapt(std::move(lambda))) {}

    const Identity& Id() const { return identity; }
    engine::Owner GetOwner() const { return identity.owner; }

    // Does nothing once the owner has gone.
    void operator()(const ParamList& param) const {
        if (identity.owner.IsAlive()) run(param);
    }

    bool operator==(const OwnedAction& other) const { return identity == other.identity; }

private:
    using Function = std::function<void(const ParamList&)>;

    template <class Callable>
    static Function Adapt(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&>) {
            return [callable = std::move(callable)](const ParamList&) mutable { callable(); };
        } else {
            return callable;
        }
    }

    Identity identity;
    Function run;
};

}  // namespace ravlo
