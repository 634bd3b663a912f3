#include "ui/match/change_scene_ui_ctr.h"

#include "engine/ui/fade.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/ui_tweens.h"
#include "framework/pages/page_layout.h"

namespace ravlo {

void ChangeSceneUICtr::InitView() {
    UIPage::InitView();
    auto& backdrop = Element<engine::Rect>("cs_bg");
    CoverCanvas(backdrop);
    backdrop.SetAnchoredPosition(engine::Vec2(0));
    ScaleWithCanvas(Element("cs_bar2"));

    // Most changes are over in a few frames. Those show only the sky, for a logo would merely flash.
    constexpr float QuickChangeSeconds = 0.25f;
    constexpr float FadeSeconds = 0.25f;
    engine::Sequence(this)
        .AppendWait(QuickChangeSeconds)
        .Append(engine::TweenOpacity(Element<engine::Fade>("cs_waiting"), 1, FadeSeconds));
}

void ChangeSceneUICtr::OnOpend(const ParamList& param) {
    UIPage::OnOpend(param);
    if (param.Has(0)) param.Get<Action>(0)();
}

void ChangeSceneUICtr::OnEnable() {
    constexpr float FillSeconds = 1;
    auto& bar = Element<engine::ProgressBar>("cs_bar");
    bar.SetValue(0);
    engine::TweenFill(bar.Fill(), 1, FillSeconds);
}

}  // namespace ravlo
