// Holds one action until it is wanted, and can forget it so that it runs at most once.
#pragma once

#include <utility>

#include "services/sdk/action.h"

namespace plurn {

template <class... Args>
class ActionHandler {
public:
    explicit ActionHandler(Action<Args...> complete = {}) : Complete(std::move(complete)) {}

    void Invoke(const Args&... args, bool clear) {
        // Forgotten before it runs, so that an action which comes back here does not run twice.
        const Action<Args...> action = clear ? std::exchange(Complete, {}) : Complete;
        Call(action, args...);
    }

    void Clear() { Complete = {}; }

    Action<Args...> Complete;
};

}  // namespace plurn
