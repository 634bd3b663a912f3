/*
 * Turns JSON into clips and samples their tracks. Parse reads a clip's own settings, then hands
 * each track entry to ParseTracks, which makes one Track for every pair of target and channel
 * given. ParseTimeline reads keyframes and events alike, and lets through only lists that are
 * filled and in order of time. ValueAt relies on both when it searches the keys.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

// A list of [time, value] pairs in order of time.
template <class Timed, class Value>
std::vector<Timed> ParseTimeline(const Json& list) {
    std::vector<Timed> timeline;
    for (const Json& pair : list.Items()) {
        if (pair.Items().size() != 2) throw pair.Mismatch("[time, value]");
        timeline.push_back({pair.Items()[0].As<float>(), pair.Items()[1].As<Value>()});
    }
    // Equal times pass, so two keys at the same time make a jump: ValueAt steps over both and
    // takes the later one's value.
    if (timeline.empty() || !std::ranges::is_sorted(timeline, {}, &Timed::time)) throw list.Mismatch("rising times");
    return timeline;
}

// One entry may name several targets and several channels.
void ParseTracks(const Json& json, std::vector<AnimationClip::Track>& tracks) {
    Settings settings(json);
    const Json target = settings.Get<Json>("target", "");
    const auto targets = target.IsList() ? target.As<std::vector<std::string>>() : std::vector{target.Text()};
    const bool linear = settings.Get("linear", false);
    for (const auto& [name, channel] :
         {std::pair{"position", Channel::Position}, {"rotation", Channel::Rotation}, {"scale", Channel::Scale}}) {
        const Json& list = settings.Take(name);
        if (list.IsNull()) continue;
        const auto keys = Within(name, [&] { return ParseTimeline<AnimationClip::Keyframe, Vec3>(list); });
        for (const std::string& path : targets) tracks.push_back({path, channel, keys, linear});
    }
    settings.RejectUnknown();
}

}  // namespace

Vec3 AnimationClip::Track::ValueAt(float time) const {
    // Finds the first key later than the time, so the divisor below is never zero. With keys at 0
    // and 2, time 0.5 gives a share of 0.25, which smoothstep turns into about 0.156.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin()) return after->value;
    const Keyframe& before = *(after - 1);
    if (after == keys.end()) return before.value;
    const float share = (time - before.time) / (after->time - before.time);
    return glm::mix(before.value, after->value, linear ? share : glm::smoothstep(0.0f, 1.0f, share));
}

AnimationClip AnimationClip::Parse(std::string name, const Json& json) {
    Settings settings(json);
    AnimationClip clip{.name = std::move(name),
                       .length = settings.Require<float>("length"),
                       .loop = settings.Get("loop", false),
                       .next = settings.Get<std::string>("next", "")};
    // Also keeps out zero and negative lengths, as Animator divides by the length.
    if (clip.length < Time::UnscaledDelta) throw Error("a clip lasts at least a frame");
    for (const Json& entry : settings.Get("tracks", Json::List())) ParseTracks(entry, clip.tracks);
    if (const Json& events = settings.Take("events"); !events.IsNull()) {
        clip.events = ParseTimeline<Event, std::string>(events);
    }
    settings.RejectUnknown();
    return clip;
}

}  // namespace engine
