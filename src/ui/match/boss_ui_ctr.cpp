/*
 * Slides a banner to the horizontal centre in 1 second, holds it for 1.5, then hides it and tells
 * the scene manager to begin the fight, 2.5 seconds after the page opened.
 */
#include "ui/match/boss_ui_ctr.h"

#include "engine/motion/tween.h"

namespace ravlo {

using namespace engine;

void BossUICtr::OnOpend(const ParamList& param) {
    constexpr float SlideSeconds = 1;
    constexpr float HoldSeconds = 1.5f;

    GamePage::OnOpend(param);
    Object& banner = Element("gm_Fight");
    banner.SetActive(true);
    Sequence(this)
        .Append(Tween::MoveLocal(banner, {0, banner.LocalPosition().y, 0}, SlideSeconds))
        .AppendWait(HoldSeconds)
        .OnComplete([this] {
            Hide("gm_Fight");
            SendEventToSceneManager(CtrEventEnum::BossFight);
        });
}

}  // namespace ravlo
