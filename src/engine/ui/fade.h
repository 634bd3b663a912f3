// One opacity for an element and all below it. However faint, they still take presses unless told not to.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Fade final : public Widget {
public:
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = glm::clamp(value, 0.0f, 1.0f); }

    // When false, presses pass through the whole group.
    void SetSolid(bool value) { solid = value; }

    void Configure(Settings& settings) override;
    void Prepare(Painter& painter) const override;
    bool Admits(Vec2) const override { return solid; }

private:
    float opacity = 1;
    bool solid = true;
};

}  // namespace engine
