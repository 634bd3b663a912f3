// The reports that a channel may pass to its analytics service. By default they only reach the SDK's log.
#pragma once

#include "services/sdk/contract/default.h"
#include "services/sdk/enums.h"

namespace plurn {

// Turns each report into one line of the SDK's log: the method hands its own name and its
// arguments to a Default, and Ignore writes them. Nothing is sent, stored or given back, so a
// caller cannot tell from a call whether the report went anywhere. A channel overrides the reports
// that its service takes, and the others go on being logged.
class AnalyticsContract {
public:
    virtual ~AnalyticsContract() = default;

    virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level) {
        Default(__func__, eventName, items, NameOf(level)).Ignore();
    }
    // NameOf turns the enumerator into text, so the log shows ShareAction and not 1.
    virtual void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
        Default(__func__, NameOf(eventName), items, NameOf(level)).Ignore();
    }
    virtual void TrackUserProperty(const KVItems& items) { Default(__func__, items).Ignore(); }
    virtual void UmaTrackEvent(const std::string& eventId) { Default(__func__, eventId).Ignore(); }
    // Both forms log the same operation name and differ only in the arguments. A class that
    // overrides one of them hides the other for calls through its own type, unless a using
    // declaration brings it in.
    virtual void UmaTrackEvent(const std::string& eventId, const Values& keyValues) {
        Default(__func__, eventId, keyValues).Ignore();
    }

    // Older forms. The front object turns them into the reports above and never calls these.
    virtual void DotEvent(const std::string& eventName, const std::string& field, const Value& value,
                          EventLevel level) {
        Default(__func__, eventName, field, value, NameOf(level)).Ignore();
    }
    virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const Values& keyValues) {
        Default(__func__, eventName, NameOf(level), keyValues).Ignore();
    }
    virtual void DoEventMultiple(const std::string& eventName, const Values& keyValues) {
        Default(__func__, eventName, keyValues).Ignore();
    }
    virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
        Default(__func__, eventName, items, NameOf(level)).Ignore();
    }
    virtual void SetUserProperty(const Values& data) { Default(__func__, data).Ignore(); }
    virtual void SetUserProperty(const KVItems& items) { Default(__func__, items).Ignore(); }
};

}  // namespace plurn
