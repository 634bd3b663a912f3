#include "engine/motion/playback.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Frames and durations are rounded differently; without this, an end could come a frame late.
constexpr double Tolerance = 1e-5;

}  // namespace

void Playback::Add(std::unique_ptr<Playback> part, bool alongside) {
    const double start = (alongside && !parts.empty() ? parts.back().start : duration) + part->delay;
    duration = std::max(duration, start + part->duration);
    parts.push_back({std::move(part), start});
}

void Playback::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) return;
    Show(elapsed - delay);
    if (!Reaches(elapsed - delay) || !IsAlive()) return;

    if (loops != Tween::Forever && --loops <= 0) {
        over = true;
        if (onComplete) onComplete();
        return;
    }
    elapsed = std::clamp(elapsed - duration, delay, delay + duration);
    backwards = loop == Loop::Bounce && !backwards;
    Rewind();
}

bool Playback::Reaches(double time) const { return time >= duration - Tolerance; }

void Playback::Show(double time) {
    const float gone = Reaches(time) ? 1 : static_cast<float>(time / duration);
    const float share = Eased(ease, backwards ? 1 - gone : gone);
    if (apply) apply(share);
    ShowParts(share * duration);
}

void Playback::ShowParts(double time) {
    // By index, because a part's action may add to the sequence.
    for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
        Playback& part = *parts[i].playback;
        const double partTime = time - parts[i].start;
        if (parts[i].done || partTime < -Tolerance || !part.IsAlive()) continue;
        part.Show(std::max(partTime, 0.0));
        parts[i].done = part.Reaches(partTime);
        // Its last step may have ended its owner, or the sequence.
        if (parts[i].done && part.onComplete && part.IsAlive() && IsAlive()) part.onComplete();
    }
}

void Playback::Rewind() {
    for (Part& part : parts) {
        part.done = false;
        part.playback->Rewind();
    }
}

}  // namespace engine::detail
