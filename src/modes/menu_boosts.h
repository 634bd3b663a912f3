// The boosts taken in the main menu. They last for the next match: the menu clears them whenever it opens.
#pragma once

namespace ravlo {

struct MenuBoosts {
    static constexpr int BoostLevels = 10;

    static inline bool IsAddLevel = false;
    static inline bool IsAddSpeed = false;
    static inline bool IsAddMagnet = false;
};

}  // namespace ravlo
