#include "services/components.h"

#include "engine/scene/registry.h"
#include "services/minigame/game_setting.h"
#include "services/minigame/web_helper.h"
#include "services/sdk/exit_btn_checker.h"

namespace ravlo {

void RegisterServicesComponents() {
    engine::RegisterComponent<GameSetting>("GameSetting");
    engine::RegisterComponent<WebHelper>("WebHelper");
    engine::RegisterComponent<plurn::ExitBtnChecker>("ExitBtnChecker");
}

}  // namespace ravlo
