// A run of stages, each with its floor and its boss, and how far the player has climbed it.
#pragma once

#include "framework/saves/player_info_mode.h"
#include "framework/tables/rows.h"

namespace ravlo {

struct Ladder {
    template <class Table>
    static constexpr Ladder Of(IntKey key) {
        return {key, [](int stage) -> const StageRow& { return Table::ForStage(stage); },
                [](int position) -> const StageRow* {
                    const auto& rows = Table::GetAllData();
                    return position >= 0 && position < std::ssize(rows) ? &rows[position] : nullptr;
                }};
    }

    // The saved stage, which may lie past the end of the table.
    int Reached() const { return PlayerInfoMode{}.GetItem(key); }
    const StageRow& Stage() const { return rowForStage(Reached()); }
    // The remote configuration may overrule the table.
    int BossLevel() const;
    int BossSkin() const { return Stage().BossSkin(); }

    IntKey key;
    const StageRow& (*rowForStage)(int stage);
    // In file order; null outside the table.
    const StageRow* (*rowAt)(int position);
};

inline constexpr Ladder ClassicLadder = Ladder::Of<BossStageData>(PlayerInfoMode::Level);
inline constexpr Ladder BimbalLadder = Ladder::Of<BossStageBimbalData>(PlayerInfoMode::BimbalLevel);

}  // namespace ravlo
