// A gate for things that would look or sound the same if they were done many times in one frame.
#pragma once

#include <utility>

#include "engine/core/time.h"

namespace ravlo {

class OnceAFrame {
public:
    // True the first time that it is asked in a frame.
    bool Passes() { return std::exchange(lastFrame, engine::Time::Frame()) != engine::Time::Frame(); }

private:
    int64_t lastFrame = -1;
};

}  // namespace ravlo
