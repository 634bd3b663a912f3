// Runs the game's frames from a test.
#pragma once

#include <cmath>

#include "engine/core/time.h"
#include "engine/frame.h"

namespace test {

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::RunFrame();
}

inline void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * engine::Time::FramesPerSecond)));
}

// Runs frames until the condition holds; false if it still does not after so many seconds of game time.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition holds, int seconds = 10) {
    for (int frame = 0; frame < seconds * engine::Time::FramesPerSecond && !holds(); ++frame) engine::RunFrame();
    return holds();
}

}  // namespace test
