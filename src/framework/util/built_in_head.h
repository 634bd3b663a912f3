// The heads that stand for players who have no picture of their own.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace ravlo {

inline constexpr int BuiltInHeadCount = 13;

// The picture's path; they are numbered from 0.
inline std::string BuiltInHead(int number) { return "Icon/Head/head" + std::to_string(number); }

// Any of the first so many.
inline std::string RandomBuiltInHead(int among = BuiltInHeadCount) {
    return BuiltInHead(engine::Random::Range(0, among));
}

}  // namespace ravlo
