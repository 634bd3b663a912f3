/*
 * Swings a pointer over seven zones and tells which multiple lies under it. HandlePointerMovement
 * moves the pointer, colours the labels and calls the listener at each step. The zone is not
 * stored but worked out from the pointer's position, so the lit label, the listener and the result
 * of Stop agree. The thresholds have to be configured before the swing starts.
 */
#include "ui/match/multiplier_gauge.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace ravlo {

using namespace engine;

namespace {

struct Zone {
    int multiple;
    std::string_view label;
};

constexpr Zone Zones[] = {{2, "reward_multi2l"}, {3, "reward_multi3l"}, {4, "reward_multi4l"}, {5, "reward_multi5"},
                          {4, "reward_multi4r"}, {3, "reward_multi3r"}, {2, "reward_multi2r"}};

constexpr float SwingSeconds = 1;  // one way

}  // namespace

void MultiplierGauge::Configure(Settings& settings) {
    settings.Read("multipleThresholds", multipleThresholds);
    // Allows six thresholds at most, because MultipleIndex can return their count, and 6 is the
    // last index in Zones.
    if (multipleThresholds.size() >= std::size(Zones)) throw Error("multipleThresholds: more than there are zones for");
    settings.Read("pointerMaxPosX", pointerMaxPosX);
    settings.Read("defaultColor", defaultColor);
    settings.Read("multiTwoColor", multiTwoColor);
    settings.Read("multiThreeColor", multiThreeColor);
    settings.Read("multiFourColor", multiFourColor);
    settings.Read("multiFiveColor", multiFiveColor);
}

void MultiplierGauge::HandlePointerMovement(std::function<void(int multiple)> onStep) {
    const auto step = [this, onStep = std::move(onStep)](float x) {
        MovePointer(x);
        onStep(Zones[MultipleIndex()].multiple);
    };
    // Run once by hand, so that the pointer, the labels and the listener are set before the
    // tween's first step.
    step(0);
    swing.Kill();
    swing = Tween::Number(this, 0, pointerMaxPosX, SwingSeconds, step)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever, Loop::Bounce);
}

int MultiplierGauge::Stop() {
    swing.Pause();
    return Zones[MultipleIndex()].multiple;
}

std::size_t MultiplierGauge::MultipleIndex() const {
    const float x = Parts().Element<Rect>("reward_pointer").AnchoredPosition().x;
    // Counts the thresholds at or below x, so a pointer right on a border belongs to the zone on
    // its right. With borders at 10 and 20, x = 10 gives 1 and x = 25 gives 2.
    return std::ranges::upper_bound(multipleThresholds, x) - multipleThresholds.begin();
}

Color MultiplierGauge::GetMultipleActiveColor(int multiple) const {
    switch (multiple) {
    case 2: return multiTwoColor;
    case 3: return multiThreeColor;
    case 4: return multiFourColor;
    case 5: return multiFiveColor;
    default: return defaultColor;
    }
}

void MultiplierGauge::MovePointer(float x) const {
    auto& pointer = Parts().Element<Rect>("reward_pointer");
    pointer.SetAnchoredPosition({x, pointer.AnchoredPosition().y});

    const Zone& lit = Zones[MultipleIndex()];
    for (const Zone& zone : Zones) {
        // Compares addresses, since 2, 3 and 4 each occur twice and comparing multiples would
        // light both labels.
        const Color color = &zone == &lit ? GetMultipleActiveColor(zone.multiple) : defaultColor;
        Parts().Element<Text>(zone.label).SetColor(color);
    }
}

}  // namespace ravlo
