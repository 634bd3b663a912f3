// The SDK's own log, which is silent until its switch is turned on.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace plurn {

class SdkLog {
public:
    static inline bool LOG_MODE = false;

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (LOG_MODE) engine::Log::Info("[PLURN_ENGINE] {}", fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Turns the switch on if the app runs on Android and someone has left a marker file for it.
    static void TryOpenDebugMode();
};

constexpr std::string_view TruthName(bool truth) { return truth ? "True" : "False"; }

}  // namespace plurn
