// The facts of a match, as they travel between its manager, its pages and the showdown.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ravlo {

// What is fixed when a match is set up.
struct GamingData {
    int GameTime = 0;  // seconds
    int BossLevel = 0;
    int BossIndex = 0;  // skin
    std::string PlayerName;
    int PlayerIndex = 0;                         // skin
    std::vector<std::string> AIName;             // in spawning order
    std::map<std::string, std::string> HeadMap;  // name to avatar, for names that came from a leaderboard
};

// One snake's line in the results.
struct GameRoleInfo {
    bool IsPlayer = false;
    int Kill = 0;
    int Level = 0;
    std::string NickName;
    int SkinIndex = 0;
};

}  // namespace ravlo
