// Makes objects from templates: JSON trees of named nodes with components (docs/templates.md).
#pragma once

#include "engine/core/json.h"
#include "engine/scene/object.h"

namespace engine::Templates {

// Throws, with the file and the place, if the template is missing or malformed.
Object& Instantiate(std::string_view address, const Placement& placement = {});
// From a document that is not a file.
Object& InstantiateDocument(const Json& document, const Placement& placement = {});

// The objects, with components that are configured but not yet created. A fault leaves nothing behind.
Object& BuildDormant(std::string_view address);

}  // namespace engine::Templates
