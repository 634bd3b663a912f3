/*
 * Turns sprays into quads for the current moment. OnEnable notes the start time and a seed;
 * AddQuads then asks each spray for its particles at the present age. No particle is stored
 * between calls, so nothing has to be stepped from frame to frame.
 */
#include "engine/render/particles.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/render/quad_list.h"
#include "engine/render/spray.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The sine and cosine of the clockwise angle by which the picture is turned.
Vec2 TurnOf(const Spray& spray, const Particle& particle, const Mat4& toWorld, const View& view) {
    // An angle of 0 gives (0, 1), which leaves the picture upright.
    if (spray.facing != Facing::Motion) {
        return {std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};
    }
    // The heading's parts along right and up already are the sine and cosine: motion to the right
    // gives (1, 0), a quarter turn clockwise.
    const Vec3 heading = toWorld * Vec4(particle.heading, 0);
    return Normalized(Vec2(glm::dot(heading, view.right), glm::dot(heading, view.up)));
}

Quad QuadOf(const Spray& spray, const Particle& particle, const Mat4& toWorld, const View& view) {
    const PictureAxes axes = PictureAxes::Of(spray.facing, toWorld, view);
    const Vec2 turn = TurnOf(spray, particle, toWorld, view);
    const Vec2 shape = spray.surface->picture->Size();
    // The particle's size is its width, and the height follows the picture's shape: a picture of
    // 64 by 32 at size 2 has halves of 1 and 0.5.
    const Vec2 half = shape / shape.x * particle.size / 2.0f;
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    // With a sine of 1 and a cosine of 0, the picture's top points along the right axis and its
    // right side points down.
    return {.center = center + view.Toward(center) * spray.lift * glm::length(axes.right),
            .toRight = (axes.right * turn.y - axes.top * turn.x) * half.x,
            .toTop = (axes.right * turn.x + axes.top * turn.y) * half.y,
            .color = particle.color,
            .additive = spray.additive};
}

}  // namespace

void Particles::Configure(Settings& settings) {
    sprays = std::make_shared<const std::vector<Spray>>(settings.Require<std::vector<Spray>>("sprays"));
}

void Particles::OnEnable() {
    static std::uint32_t showings = 0;

    FlatRenderer::OnEnable();
    startTime = Time::Now();
    // The counter is shared by all Particles, so each showing gets another seed, starting at 1,
    // without drawing a random number.
    seed = ++showings;
}

void Particles::AddQuads(QuadList& quads) const {
    if (!sprays) return;
    const double age = Time::Now() - startTime;
    const Mat4 toWorld = Self().WorldMatrix();
    for (const Spray& spray : *sprays) {
        for (int number = 0; number < spray.count; ++number) {
            const std::optional<Particle> particle = spray.ParticleAt(number, age, seed);
            // A spray may have no particle of this number at this age.
            if (!particle) continue;
            quads.Add({Stage::Sprite, spray.order, spray.surface},
                      QuadOf(spray, *particle, toWorld, quads.Viewpoint()));
        }
    }
}

}  // namespace engine
