#include "modes/components.h"

#include "engine/scene/registry.h"
#include "modes/menu/main_manager.h"

namespace ravlo {

void RegisterModesComponents() {
    using engine::RegisterComponent;

    RegisterComponent<MainManager>("MainManager");
}

}  // namespace ravlo
