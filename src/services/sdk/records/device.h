// What a channel reports of the device it runs on.
#pragma once

#include "services/sdk/records/record.h"

namespace plurn {

struct DeviceInfo {
    std::string GAID;
    PLURN_MEMBERS(GAID)
};

// A rectangle of the screen, in pixels.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    PLURN_MEMBERS(x, y, width, height)
};

}  // namespace plurn
