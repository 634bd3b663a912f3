// While enabled, makes the camera on its object draw a line around the silhouette of meshes.
#pragma once

#include "engine/core/color.h"
#include "engine/core/settings.h"
#include "engine/scene/component.h"

namespace engine {

class Outline final : public Component {
public:
    // Widths are given for a picture so many pixels high, and grow with it.
    static constexpr float ReferenceHeight = 1334;

    void Configure(Settings& settings) override {
        color = settings.Require<Color>("color");
        settings.Read("width", width);
        settings.Read("around", aroundAll, {{"marked", false}, {"all", true}});
    }

    Color color;
    float width = 4;
    // Otherwise only around those that are marked as outlined.
    bool aroundAll = false;
};

}  // namespace engine
