/*
 * Swaps the arena's floor for the one wanted now. InitPlane works out the address both before and
 * after loading, and shows the loaded floor if the two agree.
 */
#include "modes/match/arena_floor.h"

#include "modes/expert_switches.h"

namespace ravlo {

using namespace engine;

Task<> ArenaFloor::InitPlane() {
    // The exchange clears the handle first, so a failed load does not leave a hidden floor
    // recorded as shown.
    if (shown) std::exchange(shown, nullptr)->SetActive(false);
    const std::string address = Wanted();
    const Handle<Object> plane = co_await match.GetPrefabPoolObj(address, Vec3(0), NoRotation);
    if (!plane) co_return;

    // The choice may have changed again while this one was loading.
    const bool isWanted = address == Wanted();
    plane->SetActive(isWanted);
    if (isWanted) shown = plane;
}

std::string ArenaFloor::Wanted() const {
    // StageBackground is -1, for which rowAt gives null, so the ladder's own stage supplies the
    // map.
    const StageRow* chosen = rules.ladder.rowAt(ExpertSwitches::ChangeBgIndex);
    return "Plane/" + (chosen ? *chosen : rules.ladder.Stage()).MapName;
}

}  // namespace ravlo
