/*
 * Ties each component class of this layer to the string by which templates find it, so a string
 * changed here must be changed in the templates that use it as well.
 */
#include "services/components.h"

#include "engine/scene/registry.h"
#include "services/gravity_sdk_helper.h"
#include "services/minigame/game_setting.h"
#include "services/minigame/web_helper.h"
#include "services/sdk/exit_btn_checker.h"
#include "services/sdk/toast/toast_gui.h"

namespace ravlo {

void RegisterServicesComponents() {
    engine::RegisterComponent<GameSetting>("GameSetting");
    engine::RegisterComponent<GravitySDKHelper>("GravitySDKHelper");
    engine::RegisterComponent<WebHelper>("WebHelper");
    engine::RegisterComponent<plurn::ExitBtnChecker>("ExitBtnChecker");
    engine::RegisterComponent<plurn::ToastGUI>("ToastGUI");
}

}  // namespace ravlo
