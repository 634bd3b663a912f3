// A named keyframe animation, as an Animator's settings describe it (docs/templates.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

struct AnimationClip {
    enum class Channel { Position, Rotation, Scale };

    struct Keyframe {
        float time = 0;
        Vec3 value{0};
    };

    // One channel of one object.
    struct Track {
        // A path below the animator's object; empty for that object itself.
        std::string target;
        Channel channel = Channel::Position;
        std::vector<Keyframe> keys;
        // Otherwise it slows into each key and out of it.
        bool linear = false;

        Vec3 ValueAt(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    static AnimationClip Parse(std::string name, const Json& json);

    std::string name;
    float length = 1;
    bool loop = false;
    // The clip that follows when this one ends; if empty, the last pose is held.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace engine
