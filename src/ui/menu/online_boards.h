// How the online leaderboards differ from one another, and the names under which their players appear.
#pragma once

#include <span>

#include "framework/saves/player_info_mode.h"
#include "framework/util/enums.h"
#include "services/remote_rank_data.h"

namespace ravlo {

struct OnlineBoard {
    // In the order of their tabs.
    static std::span<const OnlineBoard> All();
    // Null for a board that has no tab.
    static const OnlineBoard* Find(RankPageEnum page);

    // The friends' board has none: the host draws it.
    bool HasRows() const { return page != RankPageEnum::Friend; }

    RankPageEnum page;
    std::string_view name;
    std::string_view button;
    std::string_view caption;
    std::string_view icon;
    std::string_view scoreLabel;
    IntKey ownScore;
    // How many of the first places bear a title.
    int titles = 0;
};

// A player without a name of their own is known by a piece of their id.
std::string BoardName(const RankeItemData& player);

}  // namespace ravlo
