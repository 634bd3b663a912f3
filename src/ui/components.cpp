#include "ui/components.h"

#include "engine/scene/registry.h"

namespace ravlo {

void RegisterUiComponents() {
    // One line a component.
}

}  // namespace ravlo
