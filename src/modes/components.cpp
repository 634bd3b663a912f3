#include "modes/components.h"

#include "engine/scene/registry.h"
#include "modes/bimbal_manager.h"
#include "modes/bounty_manager.h"
#include "modes/city_manager.h"
#include "modes/endless_manager.h"
#include "modes/gaming_manager.h"
#include "modes/menu/main_manager.h"

namespace ravlo {

void RegisterModesComponents() {
    using engine::RegisterComponent;

    RegisterComponent<MainManager>("MainManager");
    RegisterComponent<GamingManager>("GamingManager");
    RegisterComponent<EndlessManager>("EndlessManager");
    RegisterComponent<BountyManager>("BountyManager");
    RegisterComponent<BimbalManager>("BimbalManager");
    RegisterComponent<CityManager>("CityManager");
}

}  // namespace ravlo
