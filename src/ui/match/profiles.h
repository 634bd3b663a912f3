// The names and avatars under which the snakes of a match appear on its pages.
#pragma once

#include <map>
#include <string>

namespace ravlo {

struct Profile {
    std::string name;
    // A picture's path or a web address.
    std::string head;
};

// As the leaderboards know the player, the one loaded last having the say; without them, a stand-in.
Profile OwnProfile();

// The avatar that `heads` holds for that name, or else any of the first so many built-in heads.
std::string RivalHead(const std::map<std::string, std::string>& heads, const std::string& name, int builtInHeads);

}  // namespace ravlo
