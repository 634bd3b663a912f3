// What happens to the ads that a channel shows, as events that anyone may follow: one handler for each form of ad.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "services/sdk/event.h"
#include "services/sdk/sdk_log.h"

namespace plurn {

class ADResultHandler {
public:
    explicit ADResultHandler(std::string name = "unknown") : handlerName(std::move(name)) {}

    void InvokeOnShowSuccess() const { Raise(OnShowSuccess, " OnShowSuccess"); }
    void InvokeOnShowFail() const { Raise(OnShowFail, " OnShowFail"); }
    void InvokeOnAdClicked() const { Raise(OnAdClicked, " OnAdClicked"); }
    void InvokeOnAdClosed() const { Raise(OnAdClosed, " OnAdClosed"); }

    Event<> OnShowSuccess, OnShowFail, OnAdClicked, OnAdClosed;

private:
    void Raise(const Event<>& event, std::string_view what) const {
        SdkLog::Log("{}{}", handlerName, what);
        event.Raise();
    }

    std::string handlerName;
};

struct PlurnADListener {
    static inline ADResultHandler BannerHandler{"BannerHandler"};
    static inline ADResultHandler VideoHandler{"VideoHandler"};
    static inline ADResultHandler InterHandler{"InterHandler"};
    static inline ADResultHandler BigNativeHandler{"BigNativeHandler"};
    static inline ADResultHandler FloatIconHandler{"FloatIconHandler"};
};

}  // namespace plurn
