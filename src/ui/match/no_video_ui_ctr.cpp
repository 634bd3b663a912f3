/*
 * Joins a fixed prefix to the mode name given as the first parameter, or to nothing if that is
 * missing, and sees to it that the scene's base object carries a WebHelper.
 */
#include "ui/match/no_video_ui_ctr.h"

#include "engine/scene/scene.h"
#include "framework/scenes/scene_base.h"
#include "services/minigame/web_helper.h"

namespace ravlo {

void NoVideoUICtr::OnOpend(const ParamList& param) {
    UIPage::OnOpend(param);
    _modeName = param.GetOr<std::string>(0, "");
    UpdateUI();
}

void NoVideoUICtr::UpdateUI() const {
    engine::Scene::Require(SceneBase::ObjectName).GetOrAdd<WebHelper>();
    SetText("Text_Content", "Ravlo——" + _modeName);
}

}  // namespace ravlo
