/*
 * Plays one clip at a time by writing its tracks' values into objects. Configure parses the clips,
 * Play ties each track of the chosen one to an object, and OnUpdate moves the time on, poses,
 * raises events and moves to the next clip. The bindings run parallel to the current clip's
 * tracks, so Play replaces both together.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

Vec3 Read(const Object& object, Channel channel) {
    if (channel == Channel::Position) return object.LocalPosition();
    return channel == Channel::Rotation ? object.LocalAngles() : object.LocalScale();
}

void Write(Object& object, Channel channel, Vec3 value) {
    switch (channel) {
    case Channel::Position: return object.SetLocalPosition(value);
    case Channel::Rotation: return object.SetLocalAngles(value);
    case Channel::Scale: return object.SetLocalScale(value);
    }
}

}  // namespace

void Animator::Configure(Settings& settings) {
    settings.Read("initial", initial);
    std::vector<AnimationClip> parsed;
    for (const auto& clip : settings.Take("clips").Fields()) {
        parsed.push_back(Within(clip.key, [&] { return AnimationClip::Parse(clip.key, clip.value); }));
    }
    // Checked once all are parsed, so a clip may name a later one, or itself, as its next.
    for (const AnimationClip& clip : parsed) {
        if (clip.next.empty() || std::ranges::count(parsed, clip.next, &AnimationClip::name) > 0) continue;
        throw Error("{}: next: there is no clip \"{}\"", clip.name, clip.next);
    }
    clips = std::make_shared<std::vector<AnimationClip>>(std::move(parsed));
}

void Animator::OnCreate() {
    if (!current && !initial.empty()) Play(initial);
}

void Animator::Play(std::string_view name) {
    const auto clip = std::ranges::find(*clips, name, &AnimationClip::name);
    if (clip == clips->end()) throw Error("{} has no animation \"{}\"", Describe(), name);

    // Puts the old clip's objects back before the new rest values are read, or a half-moved pose
    // would be taken for rest. The current clip must still be the old one here, as its tracks tell
    // the channels.
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].target) Write(*bindings[i].target, current->tracks[i].channel, bindings[i].rest);
    }
    bindings.clear();
    current = &*clip;
    time = 0;
    for (const auto& track : current->tracks) {
        Object& target = track.target.empty() ? Self() : Self().Child(track.target);
        bindings.push_back({target, Read(target, track.channel)});
    }
    Pose();
}

void Animator::OnUpdate() {
    if (!current || Time::Delta() == 0) return;
    const double before = time;
    time += Time::Delta();
    // A clip that does not loop is posed once more in the frame that passes its end, so its last
    // keys are reached.
    if (current->loop || before <= current->length) Pose();
    RaiseEvents(before, time);
    // Play sets the time to 0, so the overshoot is dropped. For the same reason a clip that a
    // handler has just played is not cut short here.
    if (time > current->length && !current->next.empty()) Play(current->next);
}

void Animator::Pose() const {
    const auto clipTime = static_cast<float>(current->loop ? std::fmod(time, current->length) : time);
    for (size_t i = 0; i < bindings.size(); ++i) {
        const auto& track = current->tracks[i];
        Object* target = bindings[i].target.Get();
        if (target && target->IsActiveSelf()) Write(*target, track.channel, track.ValueAt(clipTime));
    }
}

void Animator::RaiseEvents(double after, double upTo) {
    const AnimationClip& clip = *current;
    for (const auto& event : clip.events) {
        // Finds the event's first turn at or after the start of the step. With length 2, an event
        // at 0.5 and a start of 3, ceil(1.25) gives 2 laps, so it is due at 4.5. An event due
        // exactly at the end of the step waits for the next one.
        const double laps = clip.loop ? std::ceil((after - event.time) / clip.length) : 0;
        const double due = event.time + std::max(laps, 0.0) * clip.length;
        if (due >= after && due < upTo) events(event.name);
        // A handler has played a clip.
        if (time == 0) return;
    }
}

}  // namespace engine
