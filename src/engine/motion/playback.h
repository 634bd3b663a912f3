// What a Tween refers to: a stretch of time, and the change or the parts that fill it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/recycled.h"
#include "engine/motion/tween.h"

namespace engine::detail {

// Only the outermost playback runs on its own clock through Advance; parts are shown at times that
// the whole works out for them.
class Playback final : public Tracked, public Recycled<Playback> {
public:
    Playback(Owner owner, float seconds, std::function<void(float)> apply)
        : owner(owner), duration(seconds > 0 ? seconds : 0), apply(std::move(apply)) {}

    bool IsAlive() const { return !over && owner.IsAlive(); }
    void Kill() { over = true; }

    void Add(std::unique_ptr<Playback> part, bool alongside);
    void Advance(float seconds);

    const Owner owner;
    Ease ease = Ease::OutQuad;
    // Add reads it once into a part's start, so setting it afterwards does not move the part.
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool paused = false;
    Tween::Action onComplete;

private:
    struct Part {
        std::unique_ptr<Playback> playback;
        double start = 0;
        // Keeps a finished part from being shown or completed again until Rewind.
        bool done = false;
    };

    bool Reaches(double time) const;
    void Show(double time);
    void ShowParts(double time);
    void Rewind();

    double duration;
    // Counts the delay too. A new loop goes back to the delay, not to 0, so the delay is waited
    // out once.
    double elapsed = 0;
    bool backwards = false;
    bool over = false;
    std::function<void(float)> apply;
    std::vector<Part> parts;
};

}  // namespace engine::detail
