/*
 * Gives each layer name a bit of its own, in the order in which names are first asked for.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/error.h"

namespace engine {

Layers LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto bit = std::ranges::find(names, name) - names.begin();
    // A new name lands at the list's size, so the 33rd name finds no bit left in 32.
    if (bit == std::numeric_limits<Layers>::digits) throw Error("no room for another layer \"{}\"", name);
    if (bit == std::ssize(names)) names.emplace_back(name);
    return Layers{1} << bit;
}

}  // namespace engine
