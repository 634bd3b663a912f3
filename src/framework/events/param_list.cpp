/*
 * Stores and checks the values of a parameter list.
 */
#include "framework/events/param_list.h"

#include <fmt/format.h>

#include "framework/util/type_name.h"

namespace ravlo {

void Param::ThrowMismatch(const std::type_info& wanted) const {
    // A Param without a value has a null type and is reported as "nothing".
    throw ParamError(fmt::format("expected {} but got {}", TypeName(wanted), type ? TypeName(*type) : "nothing"));
}

ParamList::ParamList(std::initializer_list<Param> values) {
    for (const Param& value : values) Add(value);
}

void ParamList::Add(Param value) {
    if (count < first.size()) {
        first[count] = std::move(value);
    } else {
        rest.push_back(std::move(value));
    }
    ++count;
}

const Param& ParamList::At(std::size_t index) const {
    if (index >= count) throw ParamError(fmt::format("no parameter {} in a list of {}", index, count));
    // The first three values lie in the array, so index 4 is rest[1].
    return index < first.size() ? first[index] : rest[index - first.size()];
}

}  // namespace ravlo
