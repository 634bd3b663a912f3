#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/match/change_scene_ui_ctr.h"

namespace ravlo {

void RegisterUiComponents() { engine::RegisterComponent<ChangeSceneUICtr>("ChangeSceneUICtr"); }

}  // namespace ravlo
