// Game time. A frame is exactly 1/60 s on every machine; the time scale stretches or holds it.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int FixedStepsPerSecond = 50;
    static constexpr float UnscaledDelta = 1.0f / FramesPerSecond;
    static constexpr float FixedDelta = 1.0f / FixedStepsPerSecond;

    // The number of frames begun so far.
    static int64_t Frame() { return frame; }
    static float Delta() { return UnscaledDelta * scale; }
    // Seconds since the start.
    static double Now() { return scaledFrames / FramesPerSecond; }
    static double UnscaledNow() { return static_cast<double>(frame) / FramesPerSecond; }

    // At 0, fixed steps and tweens stand still; frames go on.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    static void BeginFrame() {
        ++frame;
        scaledFrames += scale;
    }

    // True once for every fixed step that game time owes.
    static bool TakeFixedStep() {
        if (static_cast<double>(fixedSteps + 1) * FramesPerSecond > scaledFrames * FixedStepsPerSecond) return false;
        ++fixedSteps;
        return true;
    }

private:
    static inline int64_t frame = 0;
    static inline int64_t fixedSteps = 0;
    static inline double scaledFrames = 0;
    static inline float scale = 1;
};

}  // namespace engine
