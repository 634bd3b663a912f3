/*
 * Brings reports into the form of a table before they go to the channel, and drops user properties
 * while their switch is off.
 */
#include "services/sdk/front/analytics.h"

#include <stdexcept>

namespace plurn {

KVItems AnalyticsFront::ObjectsToKvItems(const Values& keyValues) {
    KVItems items;
    // Comparing `i + 1` keeps an empty list from wrapping below zero. Five values give pairs at 0
    // and 2; the fifth is left out.
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        const std::string key = keyValues[i].IsNull() ? "" : TextOf(keyValues[i]);
        if (key.empty()) continue;
        if (!items.emplace(key, keyValues[i + 1]).second) throw std::invalid_argument("repeated key: " + key);
    }
    return items;
}

void AnalyticsFront::Track(const std::string& eventName, const std::string& field, const Value& value,
                           EventLevel level) {
    Track(eventName, KVItems{{field, value.IsNull() ? Value(1) : value}}, level);
}

void AnalyticsFront::TrackUserProperty(const KVItems& items) {
    if (!UserPropertyIsEnable) return SdkLog::Log("[PlurnSdk] 用户属性开关已关闭，略过上报");
    Forward(&BaseSdk::TrackUserProperty, items);
}

}  // namespace plurn
