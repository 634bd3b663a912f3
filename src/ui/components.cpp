#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/match/boss_ui_ctr.h"
#include "ui/match/cdk_gift_ui_ctr.h"
#include "ui/match/change_scene_ui_ctr.h"
#include "ui/match/coin_gift_ui_ctr.h"
#include "ui/menu/gift_ui_ctr.h"
#include "ui/menu/main_ui_ctr.h"
#include "ui/menu/navigate_to_scene_ui_ctr.h"
#include "ui/menu/new_guild_ui_ctr.h"
#include "ui/menu/welfare_center_ui_ctr.h"

namespace ravlo {

void RegisterUiComponents() {
    using engine::RegisterComponent;

    RegisterComponent<BossUICtr>("BossUICtr");
    RegisterComponent<CdkGiftUICtr>("CdkGiftUICtr");
    RegisterComponent<ChangeSceneUICtr>("ChangeSceneUICtr");
    RegisterComponent<CoinGiftUICtr>("CoinGiftUICtr");
    RegisterComponent<GiftUICtr>("GiftUICtr");
    RegisterComponent<MainUICtr>("MainUICtr");
    RegisterComponent<NavigateToSceneUICtr>("NavigateToSceneUICtr");
    RegisterComponent<NewGuildUICtr>("NewGuildUICtr");
    RegisterComponent<WelfareCenterUICtr>("WelfareCenterUICtr");
}

}  // namespace ravlo
