// What the SDK can tell of the device without a channel. The contract's defaults and the front object both answer
// these.
#pragma once

#include "engine/core/math.h"
#include "services/sdk/records/device.h"

namespace plurn {

struct DeviceFacts {
    static std::string UniqueId();
    static engine::Vec2 ScreenSize();
    static ScreenRect SafeArea();

    // The entries of a folder of the packaged assets; none unless running on Android.
    static Texts PackagedFiles(const std::string& dir);
    // The names of the packaged asset bundles, each once.
    static Texts PackagedBundles();
};

}  // namespace plurn
