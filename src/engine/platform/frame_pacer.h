// Keeps game time in step with the wall clock: sixty frames a second whatever the screen's rate, however slow the
// drawing. The loop sleeps until a frame is due instead of drawing without one, so a 60 Hz screen's jitter can never
// make it alternate between no frame and two. Times are in seconds.
#pragma once

namespace engine {

class FramePacer {
public:
    static constexpr int MaxFramesPerDraw = 5;

    explicit FramePacer(double now) : nextFrameDue(now) {}

    double SecondsUntilDue(double now) const;
    // How many frames to run before the next draw. Time beyond MaxFramesPerDraw is given up.
    int TakeDueFrames(double now);

private:
    double nextFrameDue;
};

}  // namespace engine
