/*
 * Holds the one table from which the leaderboard page takes its tabs, labels, own scores and
 * titles, and makes up names for players who have none.
 */
#include "ui/menu/online_boards.h"

#include <algorithm>

namespace ravlo {
namespace {

using enum RankPageEnum;
using Saved = PlayerInfoMode;

// The order here is the order of the tabs. The friends' row stops at its icon, as it has no rows
// to label or score.
constexpr OnlineBoard Boards[] = {
    {Global, "Global", "rank_globalBtn", "全球榜", "Icon/globe", "等级", Saved::LevelScore, 3},
    {Day, "Day", "rank_dayBtn", "每日榜", "Icon/sun", "等级", Saved::DayLevelScore, 3},
    {Kill, "Kill", "rank_killBtn", "击杀榜", "Icon/swords", "击杀", Saved::KillScore, 3},
    {Endless, "Endless", "rank_endlessBtn", "无尽榜", "Icon/endless", "无尽", Saved::EndlessScore, 1},
    {Bounty, "Bounty", "rank_bountyBtn", "赏金榜", "Icon/bag", "赏金", Saved::BountyScore, 1},
    {Friend, "Friend", "rank_friendBtn", "好友榜", "Icon/friends"},
};

constexpr char Anonymous[] = "玩家_";
constexpr std::size_t IdCharactersShown = 6;

}  // namespace

std::span<const OnlineBoard> OnlineBoard::All() { return Boards; }

const OnlineBoard* OnlineBoard::Find(RankPageEnum page) {
    const OnlineBoard* board = std::ranges::find(Boards, page, &OnlineBoard::page);
    return board == std::end(Boards) ? nullptr : board;
}

std::string BoardName(const RankeItemData& player) {
    // A name that contains the anonymous prefix anywhere counts as no name and is rebuilt from the
    // id.
    if (!player.userName.empty() && player.userName.find(Anonymous) == std::string::npos) return player.userName;
    // "abcdefghi" has 9 characters, so the piece starts at 9 - 1 - 6 = 2 and is "cdefgh". Ids of
    // up to 6 are used whole, which also keeps that start from going below zero.
    const std::string& uid = player.uid;
    if (uid.size() <= IdCharactersShown) return Anonymous + uid;
    // The id's last character is left out.
    return Anonymous + uid.substr(uid.size() - 1 - IdCharactersShown, IdCharactersShown);
}

}  // namespace ravlo
