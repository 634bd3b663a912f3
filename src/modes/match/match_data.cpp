/*
 * Fills in the record that a match is played from: its time, its boss, the player's name and skin,
 * and the names of the computer snakes. InitGameData sets the single fields, then DrawNames takes
 * names from a loaded leaderboard page and makes up the shortfall from the table of rivals. Both
 * sources go through Draw, which returns pointers into the source rows, so those rows have to stay
 * in place until the names are copied out.
 */
#include "modes/match/match_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/util/captions.h"
#include "services/rank_data_manager.h"

namespace ravlo {
namespace {

// Up to `count` of the rows, at random and without repeats.
template <class Row>
std::vector<const Row*> Draw(std::span<const Row> rows, int count) {
    std::vector<const Row*> left;
    std::vector<const Row*> drawn;
    for (const Row& row : rows) left.push_back(&row);
    // Stops at whichever runs out first: a count of zero or less draws nothing, and one above the
    // number of rows gives them all in random order.
    while (std::ssize(drawn) < count && !left.empty()) {
        const auto pick = left.begin() + engine::Random::IndexIn(left);
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

std::span<const RankeItemData> BoardRows(Crowd::Board board) {
    const auto& pages = RankDataManager::Instance().DateMap;
    if (pages.empty()) return {};
    return (board == Crowd::Board::FirstLoaded ? pages.front() : pages.back()).second.list;
}

std::span<const RankData> TableRows(int most) {
    const std::span rows = RankData::GetAllData();
    // first() must not be asked for more rows than there are, hence the clamp; the default cap,
    // the largest int, lets in the whole table.
    return rows.first(std::min<size_t>(rows.size(), most));
}

void DrawNames(const Crowd& crowd, GamingData& data) {
    for (const RankeItemData* row : Draw(BoardRows(crowd.board), crowd.mostFromBoard)) {
        data.AIName.push_back(row->userName);
        data.HeadMap[row->userName] = row->userIcon;
    }
    // For a crowd of 30 with 19 names from the board, 11 are missing; with no board loaded, all 30
    // are. Names from the table get no entry in HeadMap.
    const int missing = crowd.size - static_cast<int>(data.AIName.size());
    for (const RankData* row : Draw(TableRows(crowd.tableRows), missing)) data.AIName.push_back(row->NickName);
}

}  // namespace

GamingData InitGameData(const MatchRules& rules, int gameTime) {
    GamingData data{.GameTime = gameTime,
                    .BossLevel = rules.ladder.BossLevel(),
                    .BossIndex = rules.ladder.BossSkin(),
                    .PlayerName = OwnName,
                    .PlayerIndex = ShopInfoMode{}.CurrentSkin()};
    DrawNames(rules.crowd, data);
    return data;
}

}  // namespace ravlo
