/*
 * Enters the framework's components in the engine's registry, each as a pair of a C++ type and a
 * text name. It is all done by one function, so the entries are made when that is called and not
 * during static initialization.
 */
#include "framework/components.h"

#include "engine/scene/registry.h"
#include "framework/pages/tip_box.h"
#include "framework/scenes/cameras.h"
#include "framework/scenes/prop_item.h"
#include "framework/widgets/item_boom_effect.h"
#include "framework/widgets/joystick_button.h"
#include "framework/widgets/key_board_component.h"
#include "framework/widgets/list_items.h"
#include "framework/widgets/matching_head_ui.h"
#include "framework/widgets/rotate_components.h"
#include "framework/widgets/selection_list_component.h"
#include "framework/widgets/switches.h"

namespace ravlo {

void RegisterFrameworkComponents() {
    using engine::RegisterComponent;
    // The compiler checks the type but not the text, so a misspelt name still builds. Each name
    // here spells its type exactly; renaming a class leaves its string as it was. The list is
    // alphabetical, which makes a missing or doubled entry easy to spot.
    RegisterComponent<BossCameraCtr>("BossCameraCtr");
    RegisterComponent<Box_TipBox>("Box_TipBox");
    RegisterComponent<ButtonComponent>("ButtonComponent");
    RegisterComponent<CameraCtr>("CameraCtr");
    RegisterComponent<GearComponent>("GearComponent");
    RegisterComponent<IconWithTextUI>("IconWithTextUI");
    RegisterComponent<ItemBoomEffect>("ItemBoomEffect");
    RegisterComponent<JoystickButton>("JoystickButton");
    RegisterComponent<KeyBoardComponent>("KeyBoardComponent");
    RegisterComponent<MatchingHeadUI>("MatchingHeadUI");
    RegisterComponent<PropItem>("PropItem");
    RegisterComponent<RankItemUI>("RankItemUI");
    RegisterComponent<ResultRankListItemUI>("ResultRankListItemUI");
    RegisterComponent<RockerRotateComponent>("RockerRotateComponent");
    RegisterComponent<RoleInfoCamera>("RoleInfoCamera");
    RegisterComponent<RotateComponent>("RotateComponent");
    RegisterComponent<SelectionListComponent>("SelectionListComponent");
    RegisterComponent<SettingSwitchComponent>("SettingSwitchComponent");
    RegisterComponent<SkinGridItemUI>("SkinGridItemUI");
    RegisterComponent<SuperScaleView>("SuperScaleView");
    RegisterComponent<TipBox>("TipBox");
}

}  // namespace ravlo
