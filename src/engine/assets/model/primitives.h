// The primitives that a model's node can hold, read from their JSON (docs/models.md).
#pragma once

#include <string_view>

#include "engine/assets/model/shapes.h"
#include "engine/core/json.h"

namespace engine {

// `kind` is the node's member, such as "Ball". Throws on an unknown kind or setting, and on unreasonable counts.
// A round primitive gets `detail` times its sides and rings, and keeps its bands and stripes.
shapes::Shape ReadPrimitive(std::string_view kind, const Json& members, int detail);

}  // namespace engine
