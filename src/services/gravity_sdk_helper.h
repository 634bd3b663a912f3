// Where a build with an analytics service would pass its events on. This build has none, so nothing is sent.
#pragma once

#include "framework/util/kept_instance.h"
#include "services/host_features.h"

namespace ravlo {

class GravitySDKHelper final : public engine::Component {
public:
    static GravitySDKHelper& Inst() { return KeptInstance<GravitySDKHelper>("GravitySDKHelper"); }

    void SetSuperProperties(const EventValues&) {}
    void Track(std::string_view /*eventName*/, const EventValues& = {}) {}
    void sdktrack(std::string_view /*eventName*/, const EventValues&) {}
    void sdkadShow(std::string_view /*adType*/, std::string_view /*adUnitId*/, const EventValues&) {}
    void adShowEvent(std::string_view /*adType*/, std::string_view /*adUnitId*/, const EventValues&) {}
};

}  // namespace ravlo
