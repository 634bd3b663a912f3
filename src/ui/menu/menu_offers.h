// What the main menu sells: upgrades that last, and boosts for the next match.
#pragma once

#include <optional>

#include "framework/events/names.h"
#include "framework/saves/player_info_mode.h"
#include "modes/menu_boosts.h"

namespace ravlo {

// Bought a level at a time with coins or, when they do not reach, with a video.
struct Upgrade {
    static constexpr int PricePerLevel = 800;

    int Level() const { return PlayerInfoMode().GetItem(key); }
    int Price() const { return Level() * PricePerLevel; }
    bool IsAffordable() const { return PlayerInfoMode().GetItem(PlayerInfoMode::Coin) >= Price(); }

    std::string_view button;
    IntKey key;
    std::string_view logLine;
    std::string_view adType;
    // Tells the scene manager, which shows it on the dragon.
    std::string_view event;
};

inline constexpr Upgrade LevelUpgrade{"main_enhanceLevelBtn", PlayerInfoMode::InitLevel, "增加等级", "UpLevel",
                                      UIEventEnum::UpInitLevel};
inline constexpr Upgrade SpeedUpgrade{"main_enhanceSpeedBtn", PlayerInfoMode::Speed, "增加速度", "UpSpeed",
                                      UIEventEnum::UpSpeedLevel};
inline constexpr Upgrade MagnetUpgrade{"main_enhanceMagnetBtn", PlayerInfoMode::Magnet, "增强磁铁", "UpMagnet",
                                       UIEventEnum::UpMagnetLevel};

// Had for a video, once in a visit to the menu. It is an event to the scene manager, perhaps with an amount.
struct Boost {
    std::string_view button;
    std::string_view adType;
    std::string_view event;
    std::optional<int> amount = {};
    // The flag that carries it into the next match, if it has one.
    bool* promise = nullptr;
};

inline constexpr int BoostSeconds = 10;

inline constexpr Boost MagnetBoost{
    "main_magnetPropBtn", "MagnetProp", UIEventEnum::AddMagnet, {}, &MenuBoosts::IsAddMagnet};
inline constexpr Boost SpeedBoost{"main_speedPropBtn", "SpeedProp", UIEventEnum::AddSpeed, {}, &MenuBoosts::IsAddSpeed};
inline constexpr Boost LevelBoost{"main_levelPropBtn", "LevelProp", UIEventEnum::AddInitLevel, MenuBoosts::BoostLevels,
                                  &MenuBoosts::IsAddLevel};
inline constexpr Boost TimeBoost{"main_timeAddPropBtn", "TimeAdd", UIEventEnum::AddGameTime, BoostSeconds};

}  // namespace ravlo
