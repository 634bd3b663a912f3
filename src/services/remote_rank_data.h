// One leaderboard as the service answers it.
#pragma once

#include <string>
#include <vector>

namespace ravlo {

struct RankeItemData {
    std::string uid;
    int score = 0;
    bool isSelf = false;
    std::string userName;
    std::string userIcon;  // the address of the user's picture; empty when there is none
};

struct MyRankeItemData : RankeItemData {
    int index = -1;  // the player's place from 0 as the service reports it; -1 when not on the board
};

struct RemoteRankData {
    std::vector<RankeItemData> list;
    MyRankeItemData self;
};

}  // namespace ravlo
