#include "engine/render/light.h"

#include "engine/core/settings.h"
#include "engine/scene/object.h"

namespace engine {

const Light* Light::Sun() {
    // A light nearer to the horizon than this would throw endless shadows.
    constexpr float LowestSlope = 0.1f;
    return Running().Find([](const Light& light) { return light.shadows && light.Self().Forward().y < -LowestSlope; });
}

void Light::Configure(Settings& settings) {
    shadowColor = settings.Require<Color>("shadowColor");
    settings.Read("shadows", shadows);
    settings.Read("groundHeight", groundHeight);
}

}  // namespace engine
