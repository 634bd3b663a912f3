/*
 * Chooses the names and avatars for the match pages from leaderboard data, with built-in ones to
 * fall back on.
 */
#include "ui/match/profiles.h"

#include "framework/util/built_in_head.h"
#include "framework/util/captions.h"
#include "services/rank_data_manager.h"

namespace ravlo {

Profile OwnProfile() {
    Profile own{.name = OwnName, .head = BuiltInHead(0)};
    // Name and avatar are overwritten separately, so they may come from different boards; an empty
    // field leaves the earlier value standing.
    for (const auto& [page, board] : RankDataManager::Instance().DateMap) {
        if (!board.self.userName.empty()) own.name = board.self.userName;
        if (!board.self.userIcon.empty()) own.head = board.self.userIcon;
    }
    return own;
}

std::string RivalHead(const std::map<std::string, std::string>& heads, const std::string& name, int builtInHeads) {
    const auto known = heads.find(name);
    // An entry with an empty avatar counts as unknown.
    return known != heads.end() && !known->second.empty() ? known->second : RandomBuiltInHead(builtInHeads);
}

}  // namespace ravlo
