// A widget that shows something in a colour.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

class Graphic : public Widget {
public:
    // A picture is multiplied by it.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    float Opacity() const { return color.a; }
    void SetOpacity(float value) { color.a = value; }

    bool IsSolid() const override { return solid; }
    void SetSolid(bool value) { solid = value; }

    void Configure(Settings& settings) override;

private:
    Color color;
    bool solid = true;
};

}  // namespace engine
