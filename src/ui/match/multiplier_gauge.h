// A row of seven multipliers, highest in the middle, over which a pointer swings to and fro.
#pragma once

#include "engine/motion/tween.h"
#include "framework/pages/elements.h"

namespace ravlo {

class MultiplierGauge final : public engine::Component {
public:
    // Starts the swing, at every step of which `onStep` hears the multiplier under the pointer.
    void HandlePointerMovement(std::function<void(int multiple)> onStep);
    // Stops the pointer for good, and returns the multiplier under it.
    int Stop();

    void Configure(engine::Settings& settings) override;

private:
    // The zone under the pointer, from the left.
    std::size_t MultipleIndex() const;
    engine::Color GetMultipleActiveColor(int multiple) const;
    void MovePointer(float x) const;
    ElementsOf Parts() const { return ElementsOf(Self()); }

    // Where the zones meet, ascending, and where the swing turns.
    std::vector<float> multipleThresholds;
    float pointerMaxPosX = 0;
    // Of a label: away from the pointer, and under it.
    engine::Color defaultColor;
    engine::Color multiTwoColor, multiThreeColor, multiFourColor, multiFiveColor;

    engine::Tween swing;
};

}  // namespace ravlo
