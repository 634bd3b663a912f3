// A curve is a list of evenly spaced values, joined by straight lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// The value at `progress`, from 0 to 1. The curve must not be empty.
template <class Value>
Value Along(const std::vector<Value>& curve, float progress) {
    const std::size_t last = curve.size() - 1;
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, last);
    return Mix(curve[before], curve[after], place - static_cast<float>(before));
}

}  // namespace engine
