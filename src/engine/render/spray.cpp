#include "engine/render/spray.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int MostParticles = 1000;
constexpr float FullTurn = 360;
// Successive multiples of this never come close to each other on the circle.
constexpr float GoldenAngle = 137.508f;

// Apart from the game's own random numbers, and the same whenever the particle is asked for.
RandomStream DiceFor(std::uint32_t seed, std::uint32_t birth) {
    return RandomStream(std::uint64_t{seed} << 32 | birth);
}

// What chance has dealt one particle.
struct Lot {
    float bearing;
    float elevation;
    float vigour;
};

Vec3 PositionAt(const Spray& spray, const Lot& lot, float progress) {
    const float rise = glm::radians(lot.elevation);
    Vec3 direction = DirectionOfYaw(lot.bearing + spray.swirl * progress) * std::cos(rise) + Axis::Up * std::sin(rise);
    if (spray.aroundForward) std::swap(direction.y, direction.z);
    return Along(spray.path, progress) + direction * Along(spray.radius, progress) * lot.vigour;
}

Color ColorAt(const Spray& spray, int number, float progress) {
    const Color& own = spray.colors[static_cast<std::size_t>(number) % spray.colors.size()];
    const Color color = Color::FromVec4(own.ToVec4() * Along(spray.tint, progress).ToVec4());
    return color.WithAlpha(color.a * Along(spray.opacity, progress));
}

template <class Value>
void ReadList(Settings& settings, std::string_view key, std::vector<Value>& list) {
    if (settings.Read(key, list) && list.empty()) throw Error("{}: the list is empty", key);
}

}  // namespace

std::optional<Particle> Spray::ParticleAt(int number, double age, std::uint32_t seed) const {
    constexpr float Glance = 0.02f;

    const float share = static_cast<float>(number) / static_cast<float>(count);
    const double lives = loops ? age / life + share : (age - stagger * share) / life;
    if (!loops && (lives < 0 || lives >= 1)) return std::nullopt;
    const auto progress = static_cast<float>(lives - std::floor(lives));

    // Those born together fill the ring evenly; those born in turn must not trace a spiral.
    const auto birth = static_cast<std::uint32_t>(static_cast<std::int64_t>(lives) * count + count - number);
    const float place = loops || stagger > 0 ? static_cast<float>(birth % 1024) * GoldenAngle : share * FullTurn;
    RandomStream dice = DiceFor(seed, birth);
    const Lot lot{.bearing = DiceFor(seed, 0).Range(0.0f, FullTurn) + place,
                  .elevation = dice.Range(elevation.x, elevation.y),
                  .vigour = 1 - dice.Range(0.0f, variety)};
    return Particle{.position = PositionAt(*this, lot, progress),
                    .heading = PositionAt(*this, lot, progress + Glance) - PositionAt(*this, lot, progress - Glance),
                    .size = Along(size, progress) * (1 - dice.Range(0.0f, variety)),
                    .angle = (turned ? dice.Range(0.0f, FullTurn) : 0) + spin * progress,
                    .color = ColorAt(*this, number, progress)};
}

void FromJson(const Json& json, Spray& spray) {
    Settings settings(json);
    spray.surface = &ReadSurface(settings);
    ReadFacing(settings, spray.facing);
    settings.Read("additive", spray.additive);
    settings.Read("order", spray.order);
    settings.Read("lift", spray.lift);
    settings.Read("count", spray.count);
    settings.Read("life", spray.life);
    settings.Read("loops", spray.loops);
    settings.Read("stagger", spray.stagger);
    settings.Read("variety", spray.variety);
    settings.Read("around", spray.aroundForward, {{"up", false}, {"forward", true}});
    settings.Read("elevation", spray.elevation);
    settings.Read("swirl", spray.swirl);
    settings.Read("spin", spray.spin);
    settings.Read("turned", spray.turned);
    ReadList(settings, "colors", spray.colors);
    ReadList(settings, "path", spray.path);
    ReadList(settings, "radius", spray.radius);
    ReadList(settings, "size", spray.size);
    ReadList(settings, "opacity", spray.opacity);
    ReadList(settings, "tint", spray.tint);
    settings.RejectUnknown();
    if (spray.count > MostParticles) throw Error("count: must be at most {}", MostParticles);
    if (spray.life < Time::UnscaledDelta) throw Error("life: must be at least a frame");
}

}  // namespace engine
