// A publish-and-subscribe bus keyed by event name.
#pragma once

#include <map>

#include "framework/events/owned_action.h"
#include "framework/util/singleton.h"

namespace ravlo {

class EventManager_ : public Singleton<EventManager_> {
public:
    // Adding an equal handler again changes nothing.
    void AddListener(std::string_view eventName, OwnedAction handler);

    // Calls those who listen at this moment. A handler's failure ends the broadcast and reaches the caller.
    void Brocasts(std::string_view eventName, const ParamList& param = {});

    void RemoveListener(std::string_view eventName, engine::Owner call);
    void RemoveCallAllListener(engine::Owner call);
    void RemoveListeners(std::string_view eventName) { eventList.erase(std::string(eventName)); }
    void Clear() { eventList.clear(); }

private:
    std::map<std::string, std::vector<OwnedAction>, std::less<>> eventList;
};

}  // namespace ravlo
