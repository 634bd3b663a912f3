#include "modes/components.h"

#include "engine/scene/registry.h"

namespace ravlo {

void RegisterModesComponents() {
    // One line a component.
}

}  // namespace ravlo
