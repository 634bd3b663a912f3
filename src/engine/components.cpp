#include "engine/components.h"

#include "engine/scene/registry.h"

namespace engine {

void RegisterEngineComponents() {
    // One line a component.
}

}  // namespace engine
