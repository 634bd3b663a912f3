// Actions that wait for something to happen: each held once, in the order of adding, until its owner removes it or
// goes.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/guard.h"
#include "framework/events/owned_action.h"

namespace ravlo {

class ActionList {
public:
    void Add(const OwnedAction& action) {
        std::erase_if(actions, [](const OwnedAction& each) { return !each.GetOwner().IsAlive(); });
        if (std::ranges::find(actions, action) == actions.end()) actions.push_back(action);
    }
    void Remove(const OwnedAction& action) { std::erase(actions, action); }
    void Clear() { actions.clear(); }

    // Runs a copy of the list, so an action may add and remove freely.
    void Run() const {
        for (const OwnedAction& action : std::vector(actions)) engine::Guarded(action.GetOwner(), [&] { action({}); });
    }

private:
    std::vector<OwnedAction> actions;
};

}  // namespace ravlo
