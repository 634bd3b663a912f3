/*
 * Loads the leaderboards one after another and serves them sorted. A load builds its request from
 * a row of Boards, parses the answer, stores it in DateMap, merges and sorts, and then tells the
 * page's listeners. GetData and GetSelfRankIndex merge and sort again on each call, so a local
 * score that has changed since the load moves the player's row without a new request. HeadUrlMap
 * is shared by all pages.
 */
#include "services/rank_data_manager.h"

#include "framework/util/built_in_head.h"
#include "framework/util/tool.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

using engine::Json;

// Serves both as the size of the request and as the limit by which ReSort recognises an appended
// row, so the two must stay equal.
constexpr int RowsAsked = 99;

DateTime ThisMonth() { return Tool::GetDateTimeMonthFirstDay(DateTime::UtcNow()); }

struct Board {
    RankPageEnum page;
    BoardType type;
    IntKey localScore;
    // A function and not a date, so that the window is worked out anew for each request.
    DateTime (*windowStart)();
};

// In the order of loading.
constexpr Board Boards[] = {
    {RankPageEnum::Global, BoardType::Global, PlayerInfoMode::LevelScore, ThisMonth},
    {RankPageEnum::Day, BoardType::Day, PlayerInfoMode::DayLevelScore, DateTime::UtcNow},
    {RankPageEnum::Kill, BoardType::Kill, PlayerInfoMode::KillScore, ThisMonth},
    {RankPageEnum::Endless, BoardType::Endless, PlayerInfoMode::EndlessScore, Tool::GetDateTimeWeekFirstDayMon},
    {RankPageEnum::Bounty, BoardType::Bounty, PlayerInfoMode::BountyScore, Tool::GetDateTimeWeekFirstDayMon},
};

// Only the pages of this table are ever loaded.
const Board& BoardOf(RankPageEnum page) { return *std::ranges::find(Boards, page, &Board::page); }

RankRequest RequestFor(const Board& board, int localScore) {
    // Taken once, so that both end dates agree even if midnight passes while the request is built.
    const std::string today = Tool::DateToString(DateTime::UtcNow());
    return {.type = board.type,
            .total = RowsAsked,
            .start = Tool::DateToString(Tool::TimeStampToDateTime(ConfigCtr::LeagueTime)),
            .end = today,
            .UpdateStart = Tool::DateToString(board.windowStart()),
            .UpdateEnd = today,
            .localscore = localScore};
}

RankeItemData ReadRow(const Json& row) {
    return {.uid = row.Get<std::string>("uid", ""),
            .score = row.Get("score", 0),
            .isSelf = row.Get("isSelf", false),
            .userName = row.Get<std::string>("userName", ""),
            .userIcon = row.Get<std::string>("userIcon", "")};
}

bool IsKept(const Json& row) {
    return row.Get("score", 0) > 0 &&
           std::ranges::count(SDKManager::Instance().BlacklistOpenid, row.Get<std::string>("uid")) == 0;
}

// By insertion: the rows are nearly in order already, and equal scores keep their places from one look to the next.
void SortByScore(std::vector<RankeItemData>& rows) {
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // The rows before `row` are already in descending order, and upper_bound finds the first
        // with a lower score. With 50, 70, 60 the 70 moves to the front, then the 60 goes between
        // them: 70, 60, 50.
        const auto place =
            std::ranges::upper_bound(rows.begin(), row, row->score, std::greater(), &RankeItemData::score);
        std::rotate(place, row, row + 1);
    }
}

int LastOwnRow(const std::vector<RankeItemData>& rows) {
    // Searches from the end, so the last of several own rows counts. An empty list starts at -1
    // and gives NotRanked at once.
    int place = static_cast<int>(rows.size()) - 1;
    while (place >= 0 && !rows[place].isSelf) --place;
    return place < 0 ? RankDataManager::NotRanked : place;
}

}  // namespace

RankDataManager::RankDataManager()
    : Service([](const RankRequest& request) { return SDKManager::Instance().GetRank(request); }) {}

engine::Task<> RankDataManager::LoadAllData() {
    for (const Board& board : Boards) co_await Load(board.page);
}

engine::Task<> RankDataManager::Load(RankPageEnum page) {
    const Board& board = BoardOf(page);
    const std::string answer = co_await Service(RequestFor(board, playerInfoMode.GetItem(board.localScore)));
    // Parsed into a local value first, so an answer that cannot be read leaves the stored page
    // untouched.
    RemoteRankData data = engine::Within("the leaderboard's answer", [&] { return Read(answer); });
    // Looked up after the wait, because another load of the same page may have added it meanwhile.
    // DateMap is a deque, so adding a page at the end keeps pointers from GetData valid.
    RemoteRankData* stored = Find(page);
    if (!stored) stored = &DateMap.emplace_back(page, RemoteRankData()).second;
    *stored = std::move(data);
    // Before the callbacks, so that listeners find the page sorted.
    ReSort(page);
    TriggerCallBack(page);
}

RemoteRankData RankDataManager::Read(std::string_view answer) {
    const Json record = Json::Parse(answer);
    RemoteRankData data{.self = {ReadRow(record["self"]), record["self"].Get("index", NotRanked)}};
    for (const Json& row : record.Get<Json::List>("list")) {
        if (!IsKept(row)) continue;
        // The reference points into the list and holds only until the next row is appended.
        const std::string& uid = data.list.emplace_back(ReadRow(row)).uid;
        // A head once chosen is kept, so a user looks the same on all pages and after a reload.
        if (HeadUrlMap.contains(uid) || !row.Get<std::string>("userIcon").empty()) continue;
        HeadUrlMap[uid] = RandomBuiltInHead();
    }
    return data;
}

RemoteRankData* RankDataManager::Find(RankPageEnum page) {
    for (auto& [loaded, data] : DateMap) {
        if (loaded == page) return &data;
    }
    return nullptr;
}

void RankDataManager::ReSort(RankPageEnum page) {
    RemoteRankData* data = Find(page);
    if (!data) return;
    std::vector<RankeItemData>& rows = data->list;
    // The service appends the player's row to a full board; only one of the two last rows has a place on it.
    const bool overfull = std::ssize(rows) > RowsAsked && rows.back().isSelf;
    for (RankeItemData& row : rows) {
        // The local score replaces the service's even when it is lower: 500 from the service and
        // 300 here gives 300.
        if (row.isSelf) row.score = playerInfoMode.GetItem(BoardOf(page).localScore);
    }
    SortByScore(rows);
    // `overfull` is decided before the sort, which may move the player's row off the end. Say 99
    // rows end with a score of 20 and the player's row follows with 10. A local score of 25 lifts
    // the player and drops the 20; at 10 the player's row goes and GetSelfRankIndex answers
    // NotRanked. The list then has 99 rows, so later calls remove nothing more.
    if (overfull) rows.pop_back();
}

const RemoteRankData* RankDataManager::GetData(RankPageEnum page) {
    ReSort(page);
    return Find(page);
}

int RankDataManager::GetSelfRankIndex(RankPageEnum page) {
    const RemoteRankData* data = GetData(page);
    return data ? LastOwnRow(data->list) : NotLoaded;
}

const MyRankeItemData* RankDataManager::GetSelfData() {
    // The first loaded page in the order of Boards wins. Its entry is as the service sent it,
    // since ReSort changes only the list.
    for (const Board& board : Boards) {
        if (const RemoteRankData* data = Find(board.page)) return &data->self;
    }
    return nullptr;
}

}  // namespace ravlo
