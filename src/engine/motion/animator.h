// Plays named keyframe animations, one at a time, on the objects at and below its own.
#pragma once

#include "engine/core/signal.h"
#include "engine/motion/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    // A copy has the same clips, and starts afresh.
    Animator(const Animator& original) : Component(original), clips(original.clips), initial(original.initial) {}

    // Plays a clip from its start; throws if there is none of that name.
    void Play(std::string_view name);
    // Empty before the first clip.
    std::string_view Current() const { return current ? std::string_view(current->name) : ""; }
    // How many times the current clip has played through. It goes on rising past 1, looping or not.
    float NormalizedTime() const { return current ? static_cast<float>(time / current->length) : 0; }

    // Raised with the name of each of the clip's events as its time is passed.
    Signal<std::string_view> events;

    void Configure(Settings& settings) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The object of a track, and the value that it had before the clip began.
    struct Binding {
        Handle<Object> target;
        Vec3 rest;
    };

    void Pose() const;
    void RaiseEvents(double after, double upTo);

    std::shared_ptr<const std::vector<AnimationClip>> clips = std::make_shared<std::vector<AnimationClip>>();
    std::string initial;
    const AnimationClip* current = nullptr;
    std::vector<Binding> bindings;
    double time = 0;
};

}  // namespace engine
