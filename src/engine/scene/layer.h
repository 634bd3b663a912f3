// Layers sort objects into groups that a camera or a query can pick out. They are known by name.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A set of layers, one bit each.
using Layers = uint32_t;

inline constexpr Layers DefaultLayer = 1;
inline constexpr Layers AllLayers = ~Layers{0};

// The layer of that name, which is given its bit when first asked for. "Default" is DefaultLayer.
Layers LayerNamed(std::string_view name);

}  // namespace engine
