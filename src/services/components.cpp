#include "services/components.h"

#include "engine/scene/registry.h"

namespace ravlo {

void RegisterServicesComponents() {
    // One line a component.
}

}  // namespace ravlo
