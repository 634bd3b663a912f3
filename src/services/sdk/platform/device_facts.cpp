/*
 * Answers questions about the device from the engine and, for packaged files, from the installed
 * Android activity. Nothing is cached, so a change of window size shows in the next call.
 */
#include "services/sdk/platform/device_facts.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "services/sdk/platform/activity.h"

namespace plurn {

std::string DeviceFacts::UniqueId() { return engine::Device::UniqueId(); }

engine::Vec2 DeviceFacts::ScreenSize() { return engine::Screen::Size(); }

// A window has no notch.
ScreenRect DeviceFacts::SafeArea() { return {.width = ScreenSize().x, .height = ScreenSize().y}; }

Texts DeviceFacts::PackagedFiles(const std::string& dir) {
    return engine::Device::Facts().android ? Activity::Current().ListAssets(dir) : Texts();
}

Texts DeviceFacts::PackagedBundles() {
    Texts bundles;
    for (const std::string& entry : PackagedFiles("aa/Android")) {
        // Keeps what follows the last slash. Without a slash, `rfind` gives `npos`, and adding 1
        // wraps to 0, so the whole entry stays.
        const std::string name = entry.substr(entry.rfind('/') + 1);
        if (name.ends_with(".bundle") && std::ranges::count(bundles, name) == 0) bundles.push_back(name);
    }
    return bundles;
}

}  // namespace plurn
