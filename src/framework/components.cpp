#include "framework/components.h"

#include "engine/scene/registry.h"

namespace ravlo {

void RegisterFrameworkComponents() {
    // One line a component.
}

}  // namespace ravlo
