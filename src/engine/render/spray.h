// One kind of particle of an effect. A particle is a pure function of its number and the effect's age, so nothing is
// simulated or stored, and an effect that is never drawn costs nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/flat_renderer.h"

namespace engine {

class Json;

// In the effect's own space.
struct Particle {
    Vec3 position{0};
    // The way it is going, of any length.
    Vec3 heading{0};
    float size = 1;
    float angle = 0;
    Color color = White;
};

struct Spray {
    // None before its birth and after its death. `seed` tells one showing of the effect from another.
    std::optional<Particle> ParticleAt(int number, double age, std::uint32_t seed) const;

    const Surface* surface = nullptr;
    Facing facing = Facing::Camera;
    bool additive = false;
    int order = 0;
    float lift = 0.05f;

    int count = 1;
    float life = 1;
    // Each particle is reborn as it dies, and births are evenly spread from the very start.
    bool loops = false;
    // Otherwise they are spread over so many seconds.
    float stagger = 0;
    // The share by which a particle may be smaller and slower than the curves say.
    float variety = 0;

    // Particles leave in a ring about the effect's +y, or about its +z.
    bool aroundForward = false;
    // The least and the greatest angle out of that ring's plane.
    Vec2 elevation{0};
    // Degrees in a lifetime: about the ring's axis, and about the particle's own centre.
    float swirl = 0;
    float spin = 0;
    // Each starts at an angle of its own.
    bool turned = false;
    // Taken in turn.
    std::vector<Color> colors{White};

    // Curves over a lifetime. `path` is that of the ring's centre, `size` the width of the picture.
    std::vector<Vec3> path{Vec3(0)};
    std::vector<float> radius{0};
    std::vector<float> size{1};
    std::vector<float> opacity{1};
    std::vector<Color> tint{White};
};

void FromJson(const Json& json, Spray& spray);

}  // namespace engine
