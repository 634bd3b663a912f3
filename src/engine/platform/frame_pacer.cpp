#include "engine/platform/frame_pacer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr double FrameSeconds = 1.0 / Time::FramesPerSecond;

// Many "60 Hz" screens run at 59.94. Forgiving this much lateness a draw spares them a double frame every 17 seconds.
constexpr double ForgivenSeconds = FrameSeconds * 0.002;

}  // namespace

double FramePacer::SecondsUntilDue(double now) const { return std::max(0.0, nextFrameDue - now); }

int FramePacer::TakeDueFrames(double now) {
    const double lateness = now - nextFrameDue;
    if (lateness < 0) return 0;
    if (lateness >= MaxFramesPerDraw * FrameSeconds) {
        nextFrameDue = now + FrameSeconds;
        return MaxFramesPerDraw;
    }
    const int frames = 1 + static_cast<int>(lateness / FrameSeconds);
    nextFrameDue += frames * FrameSeconds;
    if (frames == 1 && lateness > FrameSeconds / 4) nextFrameDue += ForgivenSeconds;
    return frames;
}

}  // namespace engine
