// The tags that say what a trigger box is to the head that touches it.
#pragma once

#include <string_view>

namespace ravlo::Tags {

inline constexpr std::string_view SnakeHead = "SnakeHead";
inline constexpr std::string_view SnakeBody = "SnakeBody";
inline constexpr std::string_view SnakeTail = "SnakeTail";
inline constexpr std::string_view SnakeFood = "SnakeFood";
inline constexpr std::string_view BodyFoods = "BodyFoods";
inline constexpr std::string_view Prop = "Prop";
inline constexpr std::string_view City = "City";

}  // namespace ravlo::Tags
