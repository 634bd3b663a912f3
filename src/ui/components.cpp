#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/match/boss_ui_ctr.h"
#include "ui/match/change_scene_ui_ctr.h"

namespace ravlo {

void RegisterUiComponents() {
    using engine::RegisterComponent;

    RegisterComponent<BossUICtr>("BossUICtr");
    RegisterComponent<ChangeSceneUICtr>("ChangeSceneUICtr");
}

}  // namespace ravlo
