// The words that both the matches and the pages show.
#pragma once

#include <string_view>

#include "framework/util/enums.h"

namespace ravlo {

// What the player is called where no leaderboard has given a name.
inline constexpr char OwnName[] = "您";

// Empty for a number that is no mode.
constexpr std::string_view ModeTitle(GameMode mode) {
    switch (mode) {
    case GameMode::Classic: return "限时模式";
    case GameMode::Endless: return "无尽模式";
    case GameMode::Bounty: return "赏金模式";
    case GameMode::Bimbal: return "Tunrow大挑战";
    case GameMode::City: return "城市模式";
    }
    return {};
}

}  // namespace ravlo
