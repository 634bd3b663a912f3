/*
 * Registers the modes' managers and the bacon mode's objects with the engine's component registry,
 * each under a string equal to its class name.
 */
#include "modes/components.h"

#include "engine/scene/registry.h"
#include "modes/bacon/bacon.h"
#include "modes/bacon/bacon_manager.h"
#include "modes/bacon/hand.h"
#include "modes/bimbal_manager.h"
#include "modes/bounty_manager.h"
#include "modes/city_manager.h"
#include "modes/endless_manager.h"
#include "modes/gaming_manager.h"
#include "modes/menu/main_manager.h"

namespace ravlo {

void RegisterModesComponents() {
    using engine::RegisterComponent;

    // The names are plain strings, independent of the type arguments. Renaming a class does not
    // change its registered name, so both must be edited together to keep them equal.
    RegisterComponent<MainManager>("MainManager");
    RegisterComponent<GamingManager>("GamingManager");
    RegisterComponent<EndlessManager>("EndlessManager");
    RegisterComponent<BountyManager>("BountyManager");
    RegisterComponent<BimbalManager>("BimbalManager");
    RegisterComponent<CityManager>("CityManager");
    RegisterComponent<BaconManager>("BaconManager");
    RegisterComponent<AttackedObject>("AttackedObject");
    RegisterComponent<HandAnimeObject>("HandAnimeObject");
    RegisterComponent<HandObject>("HandObject");
    RegisterComponent<PanObject>("PanObject");
}

}  // namespace ravlo
