// Turns a model's tree of primitives into one mesh (docs/models.md).
#pragma once

#include "engine/assets/mesh.h"

namespace engine {

// `model` is an expanded document. Throws an Error that names the node and the setting at fault.
Mesh Bake(const Json& model);

}  // namespace engine
