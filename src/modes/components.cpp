#include "modes/components.h"

#include "engine/scene/registry.h"
#include "modes/menu/main_manager.h"
#include "modes/bimbal_manager.h"
#include "modes/bounty_manager.h"
#include "modes/city_manager.h"
#include "modes/endless_manager.h"
#include "modes/gaming_manager.h"

namespace ravlo {

void RegisterModesComponents() {
    using engine::RegisterComponent;

    RegisterComponent<MainManager>("MainManager");
    engine::RegisterComponent<GamingManager>("GamingManager");
    engine::RegisterComponent<EndlessManager>("EndlessManager");
    engine::RegisterComponent<BountyManager>("BountyManager");
    engine::RegisterComponent<BimbalManager>("BimbalManager");
    engine::RegisterComponent<CityManager>("CityManager");
}

}  // namespace ravlo
