// The small language inside a document's values: "$name", "=formula" and "text ${formula}" (docs/templates.md).
#pragma once

#include "engine/core/json.h"

namespace engine {

// The names that a formula can use: its own first, then those of the scopes around it.
struct Scope {
    const Scope* outer = nullptr;
    Json names = Json::Members();

    const Json* Find(std::string_view name) const {
        const Json* value = names.Find(name);
        return value || !outer ? value : outer->Find(name);
    }
};

Json Evaluate(std::string_view formula, const Scope& scope);

// The value with every formula in it, at any depth, worked out.
Json Substitute(const Json& value, const Scope& scope);

// False for null, false, 0 and the empty text.
bool IsTrue(const Json& value);

}  // namespace engine
