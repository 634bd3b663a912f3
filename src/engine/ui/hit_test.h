// Finds what lies under a screen point, and who listens for it.
#pragma once

#include "engine/scene/object.h"

namespace engine {

// The topmost element there that is solid, or is `alsoSolid`. Null if there is none.
Object* ElementAt(Vec2 screenPoint, const Object* alsoSolid = nullptr);

// The nearest object, from the element upwards, with a running listener, or with one that takes drags.
Object* PressReceiver(Object* element);
Object* DragReceiver(Object* element);

}  // namespace engine
