#include "framework/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ravlo {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace ravlo
