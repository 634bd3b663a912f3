/*
 * Registers the food component with the engine under the name "SnakeFood".
 */
#include "snake/components.h"

#include "engine/scene/registry.h"
#include "snake/body/snake_role.h"

namespace ravlo {

void RegisterSnakeComponents() { engine::RegisterComponent<SnakeFood>("SnakeFood"); }

}  // namespace ravlo
