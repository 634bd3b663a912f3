// Stands in for a leaderboard service. The answers pass through the cache's own reading, filtering and sorting:
//     test::LoadBoards({{.uid = "a", .score = 90, .userName = "Ann"}, {.uid = "me", .score = 1, .isSelf = true}});
#pragma once

#include <string>
#include <vector>

#include "services/rank_data_manager.h"

namespace test {

// The service's answer for a board with these rows; its "self" is the row that has `isSelf`.
inline std::string BoardAnswer(const std::vector<ravlo::RankeItemData>& rows) {
    engine::Json list = engine::Json::List();
    engine::Json self;
    for (const ravlo::RankeItemData& row : rows) {
        const engine::Json entry = engine::Json::Members{{"uid", row.uid},
                                                         {"score", row.score},
                                                         {"isSelf", row.isSelf},
                                                         {"userName", row.userName},
                                                         {"userIcon", row.userIcon}};
        if (row.isSelf) (self = entry).Set("index", static_cast<int>(list.Items().size()));
        list.Append(entry);
    }
    return engine::Json(engine::Json::Members{{"list", list}, {"self", self}}).Dump();
}

inline engine::Task<std::string> Answered(std::string answer) { co_return answer; }

// From now on every request gets this text, at once.
inline void ServeBoards(const std::string& answer) {
    ravlo::RankDataManager::Instance().Service = [answer](const ravlo::RankRequest&) { return Answered(answer); };
}

// Loads all five boards with these rows and tells their listeners. The own row's score becomes the saved local one.
inline void LoadBoards(const std::vector<ravlo::RankeItemData>& rows) {
    ServeBoards(BoardAnswer(rows));
    ravlo::RankDataManager::Instance().LoadAllData();
}

}  // namespace test
