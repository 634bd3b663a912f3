/*
 * Keeps the handlers of each event name in the order they were added and calls them in that order.
 */
#include "framework/events/event_manager.h"

#include <algorithm>

namespace ravlo {

void EventManager_::AddListener(std::string_view eventName, OwnedAction handler) {
    std::vector<OwnedAction>& handlers = eventList[std::string(eventName)];
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
}

void EventManager_::Brocasts(std::string_view eventName, const ParamList& param) {
    const auto found = eventList.find(eventName);
    if (found == eventList.end()) return;
    // Loops over a copy, since a handler may add or remove listeners and so change the stored
    // vector.
    for (const OwnedAction& handler : std::vector(found->second)) handler(param);
}

void EventManager_::RemoveListener(std::string_view eventName, engine::Owner call) {
    const auto found = eventList.find(eventName);
    if (found == eventList.end()) return;
    std::erase_if(found->second, [call](const OwnedAction& handler) { return handler.GetOwner() == call; });
}

void EventManager_::RemoveCallAllListener(engine::Owner call) {
    // RemoveListener may empty a vector but leaves its map entry, so this loop's iterator stays
    // valid.
    for (const auto& event : eventList) RemoveListener(event.first, call);
}

}  // namespace ravlo
