#include "framework/widgets/matching_head_ui.h"

#include "engine/ui/ui_tweens.h"
#include "framework/pages/elements.h"

namespace ravlo {
namespace {

using engine::Tween;
using engine::Vec3;

constexpr float TurnSeconds = 1;
constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.1f;

}  // namespace

void MatchingHeadUI::ShowInfo(std::string_view head, std::string_view name, bool isme) const {
    hideHead->SetActive(false);
    showHead->SetActive(true);
    engine::Sequence(showHead)
        .Append(Tween::Scale(*showHead, Vec3(PopScale), PopSeconds))
        .Append(Tween::Scale(*showHead, Vec3(1), PopSeconds));

    const ElementsOf slot(Self());
    slot.Show("me", isme);
    slot.SetText("name", name);
    slot.SetAvatar("mask/icon", head);
}

void MatchingHeadUI::OnCreate() {
    const ElementsOf slot(Self());
    showHead = slot.Element("show");
    hideHead = slot.Element("hide");
    engine::Spin(slot.Element("hide/load"), TurnSeconds);
}

}  // namespace ravlo
