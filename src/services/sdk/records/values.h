// Loosely typed values, as analytics reports and downloaded configurations carry them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace plurn {

// Any value; null stands for an absent one.
using Value = engine::Json;
using Values = std::vector<Value>;
using KVItems = std::map<std::string, Value>;

// A text as it is, anything else as its JSON.
inline std::string TextOf(const Value& value) { return value.IsText() ? value.Text() : value.Dump(); }

}  // namespace plurn
