// Works out the parameters, repeats and extensions of a template or model (docs/templates.md). What comes out is a
// plain tree: every node is an object whose "children", if it has any, is a list of such nodes.
#pragma once

#include "engine/core/json.h"

namespace engine {

// Both throw an Error that names the file and the place. Assets::Document keeps the results of the first.
Json ExpandFile(std::string_view address);
Json Expand(const Json& document);

}  // namespace engine
