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

// What working out one document may cost, in values made. A few lines could otherwise double themselves, or call on
// themselves, until memory or the stack runs out.
class Budget {
public:
    // These throw once it is used up.
    void Spend(size_t values);
    // Also refuses a value that is nested more deeply than a file may be.
    const Json& SpendOn(const Json& value, int depth = 0);

private:
    size_t spent = 0;
};

// The value with every formula in it, at any depth, worked out.
Json Substitute(const Json& value, const Scope& scope, Budget& budget);

// False for null, false, 0 and the empty text.
bool IsTrue(const Json& value);

}  // namespace engine
