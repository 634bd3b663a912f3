#include "snake/components.h"

#include "engine/scene/registry.h"

namespace ravlo {

void RegisterSnakeComponents() {
    // One line a component.
}

}  // namespace ravlo
