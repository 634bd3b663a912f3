/*
 * Runs a vertical switch with several positions and a value stepped by two buttons. In the first,
 * clicks, swipes and calls all end in Shift, which clamps the index, slides the marker and tells
 * the handler. In the second, everything passes through UpdateUI. Both need Init before use.
 */
#include "framework/widgets/switches.h"

#include <algorithm>
#include <utility>

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"

namespace ravlo {
namespace {

using engine::PointerEvent;
using engine::Vec2;

constexpr float ShortestSwipe = 50;
constexpr float ShiftSeconds = 0.2f;
constexpr Vec2 TopCenter{0.5f, 1};

}  // namespace

void GearComponent::Init(int count, SwitchAction handler) {
    // At least one position, so the division below and the clamp in Shift hold for any count.
    switchCount = std::max(count, 1);
    switchHeight = UITransform().Height() / static_cast<float>(switchCount);
    switchCurrIndex = 0;
    switchHandler = std::move(handler);
    icon = Element<engine::Rect>("icon");
    // Anchored to the top edge, the marker moves down as its anchored y becomes more negative.
    icon->SetAnchors(TopCenter, TopCenter);
    icon->SetPivot(Vec2(0.5f));
    isInit = true;
}

void GearComponent::ChangeGear(Vec2 movement) {
    // A movement of (30, 40) is exactly 50 long and does not count yet.
    if (glm::length(movement) <= ShortestSwipe) return;
    if (movement.y > 0) BackGear();
    if (movement.y < 0) NextGear();
}

void GearComponent::OnClick(const PointerEvent& event) {
    // In a switch 300 high with 3 positions, a click 130 below the top gives 130 / 100, index 1.
    // On the bottom edge it gives 3, which Shift clamps to 2.
    if (isInit) Shift(static_cast<int>(GearHeight(event) / switchHeight));
}

void GearComponent::OnPointerUp(const PointerEvent& event) {
    // Takes the start and empties it, so leaving the area and then releasing steps only once.
    if (const auto start = std::exchange(firstPos, std::nullopt)) ChangeGear(event.position - *start);
}

float GearComponent::GearHeight(const PointerEvent& event) const {
    return UITransform().LocalArea().max.y - UITransform().ScreenToLocal(event.position).y;
}

void GearComponent::Shift(int index) {
    if (!isInit) return;
    switchCurrIndex = std::clamp(index, 0, switchCount - 1);
    const float depth = switchHeight * static_cast<float>(switchCurrIndex);
    engine::TweenAnchoredPosition(*icon, {icon->AnchoredPosition().x, -depth}, ShiftSeconds);
    if (switchHandler) switchHandler(switchCurrIndex);
}

void SettingSwitchComponent::Init(std::vector<std::string> valueText, SwitchAction switchHandler, int state) {
    const ElementsOf elements(Self());
    elements.SetClick("left", [self = engine::Handle(this)] { self->LeftBtnEvent(); });
    elements.SetClick("right", [self = engine::Handle(this)] { self->RightBtnEvent(); });
    ValueText = std::move(valueText);
    SwitchHandler = std::move(switchHandler);
    // Comes last, as it reads the texts and already reports the starting state to the handler.
    UpdateUI(state);
}

void SettingSwitchComponent::UpdateUI(int state) {
    // An index outside the texts throws here, before State changes.
    ElementsOf(Self()).SetText("value", ValueText.at(state));
    State = state;
    if (SwitchHandler) SwitchHandler(State);
}

void SettingSwitchComponent::LeftBtnEvent() { UpdateUI(std::max(State - 1, 0)); }

void SettingSwitchComponent::RightBtnEvent() { UpdateUI(std::min(State + 1, static_cast<int>(ValueText.size()) - 1)); }

}  // namespace ravlo
