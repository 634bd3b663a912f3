// The front object's analytics. Whatever form a report is given in, the channel receives a table of items.
#pragma once

#include "services/sdk/front/channel_link.h"

namespace plurn {

class AnalyticsFront : protected virtual ChannelLink {
public:
    // Lets reports of user properties through.
    static inline bool UserPropertyIsEnable = true;

    // Reads key, value, key, value... Pairs without a key and a last key alone are skipped; a repeated key throws.
    static KVItems ObjectsToKvItems(const Values& keyValues);

    // Events.
    void Track(const std::string& eventName, const KVItems& items, EventLevel level) {
        Forward(&BaseSdk::Track, eventName, items, level);
    }
    // An absent value counts as 1.
    void Track(const std::string& eventName, const std::string& field, const Value& value, EventLevel level);
    void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
        Forward(&BaseSdk::TrackSpecial, eventName, items, level);
    }
    void DotEvent(const std::string& eventName, const std::string& field, const Value& value, EventLevel level) {
        Track(eventName, field, value, level);
    }
    void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
        Track(eventName, items, level);
    }
    void DoEventMultiple(const std::string& eventName, const Values& keyValues) {
        DoEventMultipleWithLevel(eventName, EventLevel::Level_0, keyValues);
    }
    void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const Values& keyValues) {
        Track(eventName, ObjectsToKvItems(keyValues), level);
    }
    void UmaTrackEvent(const std::string& eventId) {
        if (sdk) sdk->UmaTrackEvent(eventId);
    }
    void UmaTrackEvent(const std::string& eventId, const Values& keyValues) {
        if (sdk) sdk->UmaTrackEvent(eventId, keyValues);
    }

    // User properties.
    void TrackUserProperty(const KVItems& items);
    void TrackUserProperty(const std::string& property, const Value& value) {
        TrackUserProperty(KVItems{{property, value}});
    }
    void SetUserProperty(const KVItems& items) { TrackUserProperty(items); }
    void SetUserProperty(const Values& data) {
        if (UserPropertyIsEnable) TrackUserProperty(ObjectsToKvItems(data));
    }
};

}  // namespace plurn
