// Sunlight along its object's +z, which throws the shadows of meshes on level ground. It does not change their shading.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/enrolled.h"

namespace engine {

class Light final : public Enrolled<Light> {
public:
    // The first light that throws shadows, or null.
    static const Light* Sun();

    void Configure(Settings& settings) override;

    bool shadows = true;
    Color shadowColor;
    // Shadows lie at this height, so it should be just above the highest paving.
    float groundHeight = 0.05f;
};

}  // namespace engine
