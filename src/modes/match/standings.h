// Who is in a match and how they stand: the living snakes, and a result line for every name that has taken part.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/util/match_records.h"

namespace ravlo {

class AISnakeRoleCtr;

class Standings {
public:
    using Heads = std::vector<engine::Handle<engine::Object>>;

    // Opens a result line and returns its name, which gains a number if it was taken.
    const std::string& Enrol(GameRoleInfo line);
    void Join(engine::Object& head) { RoleList.emplace_back(head); }
    void Leave(engine::Object& head) { std::erase(RoleList, engine::Handle(head)); }

    // Writes the living snakes' levels and kills into their lines.
    void UpdateRoleInfoData();
    void ChangeAllRoleState(std::string_view state);
    void SortByLevel();
    void CrownLeader();

    // The first `count` of RoleList, and the `count` farthest from a point, less the player if it is among them.
    std::vector<AISnakeRoleCtr*> RivalsAmongFirst(int count) const;
    std::vector<AISnakeRoleCtr*> RivalsAmongFarthest(engine::Vec3 from, int count) const;
    std::vector<AISnakeRoleCtr*> Rivals() const { return RivalsAmongFirst(static_cast<int>(RoleList.size())); }

    // Highest level first as of the last sort; those who have joined since come last.
    Heads RoleList;
    std::map<std::string, GameRoleInfo, std::less<>> RoleInfoMap;
};

}  // namespace ravlo
