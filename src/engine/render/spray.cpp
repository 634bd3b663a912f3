#include "engine/render/spray.h"

#include "engine/core/settings.h"
#include "engine/render/curve.h"

namespace engine {
namespace {

constexpr float FullTurn = 360;
// Successive multiples of this never come close to each other on the circle.
constexpr float GoldenAngle = 137.508f;

// A repeatable stream of chances, apart from the game's own random numbers.
class Dice {
public:
    Dice(std::uint32_t seed, std::uint32_t salt) : state(seed * 0x9E3779B9u + salt * 0x85EBCA6Bu) {}

    // From 0 to 1.
    float Roll() {
        state += 0x9E3779B9u;
        std::uint32_t bits = (state ^ (state >> 16)) * 0x21F0AAADu;
        bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
        return static_cast<float>(bits >> 8) * 0x1p-24f;
    }

private:
    std::uint32_t state;
};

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
    Dice dice(seed, birth);
    const Lot lot{.bearing = Dice(seed, 0).Roll() * FullTurn + place,
                  .elevation = Between(elevation.x, elevation.y, dice.Roll()),
                  .vigour = 1 - variety * dice.Roll()};
    return Particle{.position = PositionAt(*this, lot, progress),
                    .heading = PositionAt(*this, lot, progress + Glance) - PositionAt(*this, lot, progress - Glance),
                    .size = Along(size, progress) * (1 - variety * dice.Roll()),
                    .angle = (turned ? dice.Roll() * FullTurn : 0) + spin * progress,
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
    if (spray.life <= 0) throw Error("life: must be above 0");
}

}  // namespace engine
