// The names of types, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace ravlo {

// As it is written in code, with its namespace.
std::string TypeName(const std::type_info& type);
// Without the namespace.
std::string ShortTypeName(const std::type_info& type);

}  // namespace ravlo
