// Crops an element and all below it to its rectangle, whose corners may be round.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Mask final : public Widget {
public:
    void Configure(Settings& settings) override;
    void Prepare(Painter& painter) const override;
    bool Admits(Vec2 point) const override { return GetRect().LocalArea().Contains(point); }

private:
    float cornerRadius = 0;
};

}  // namespace engine
