#include "services/rank_data_manager.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "services/sdk_manager.h"
#include "support/canned_boards.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace ravlo {
namespace {

using enum RankPageEnum;
using testing::ElementsAre;

RankDataManager& Ranks() { return RankDataManager::Instance(); }

std::vector<std::string> UsersOn(RankPageEnum page) {
    std::vector<std::string> users;
    for (const RankeItemData& row : Ranks().GetData(page)->list) users.push_back(row.uid);
    return users;
}

struct Listener : engine::Tracked {
    void Hear() { ++heard; }
    void HearToo() { heard += 10; }
    int heard = 0;
};

TEST(RankDataManager, FiltersACannedAnswerAndPlacesThePlayerByTheLocalScore) {
    SDKManager::Instance().SetConfig("Blacklist_openid", "cheat;");
    PlayerInfoMode().SetItem(PlayerInfoMode::LevelScore, 60);
    test::ServeBoards(R"({"list": [
        {"uid": "low", "score": 10, "userIcon": ""},
        {"uid": "me", "score": 1, "isSelf": true, "userName": "Me", "userIcon": ""},
        {"uid": "cheat", "score": 999, "userIcon": ""},
        {"uid": "", "score": 500, "userIcon": ""},
        {"uid": "idle", "score": 0},
        {"uid": "top", "score": 90, "userIcon": "https://example.invalid/top.png"}],
        "self": {"uid": "me", "userName": "Me", "index": 7}})");

    ASSERT_TRUE(Ranks().LoadGlobalData().HasSucceeded());
    EXPECT_THAT(UsersOn(Global), ElementsAre("top", "me", "low"));
    EXPECT_EQ(Ranks().GetSelfRankIndex(Global), 1);
    EXPECT_EQ(Ranks().GetSelfData()->index, 7);
    EXPECT_EQ(Ranks().GetSelfRankIndex(Day), RankDataManager::NotLoaded);

    PlayerInfoMode().SetItem(PlayerInfoMode::LevelScore, 91);
    EXPECT_EQ(Ranks().GetSelfRankIndex(Global), 0);
}

TEST(RankDataManager, AUserWithoutAPictureKeepsOneBuiltInHead) {
    const std::vector<RankeItemData> rows{{.uid = "plain", .score = 5},
                                          {.uid = "pictured", .score = 4, .userIcon = "x"}};
    test::LoadBoards(rows);
    const auto heads = Ranks().HeadUrlMap;
    test::LoadBoards(rows);

    EXPECT_THAT(heads, ElementsAre(testing::Pair("plain", testing::MatchesRegex("Icon/Head/head([0-9]|1[0-2])"))));
    EXPECT_EQ(Ranks().HeadUrlMap, heads);
    EXPECT_EQ(Ranks().DateMap.size(), 5u);
    EXPECT_EQ(Ranks().GetSelfRankIndex(Kill), RankDataManager::NotRanked);
}

TEST(RankDataManager, AFullBoardWithThePlayerAppendedLosesItsLastRow) {
    std::vector<RankeItemData> rows;
    for (int score = 199; score > 100; --score) rows.push_back({.uid = std::to_string(score), .score = score});
    rows.push_back({.uid = "me", .score = 1, .isSelf = true});
    PlayerInfoMode().SetItem(PlayerInfoMode::KillScore, 500);
    PlayerInfoMode().SetItem(PlayerInfoMode::DayLevelScore, 3);
    test::LoadBoards(rows);

    EXPECT_EQ(Ranks().GetSelfRankIndex(Kill), 0);
    EXPECT_EQ(UsersOn(Kill).back(), "102");
    EXPECT_EQ(Ranks().GetSelfRankIndex(Day), RankDataManager::NotRanked);
    EXPECT_EQ(UsersOn(Day).size(), 99u);
}

TEST(RankDataManager, AsksForTheBoardsOneAfterAnotherWithTheirWindows) {
    setenv("TZ", "UTC", 1);
    engine::Clock::Simulate(DateTime(2026, 3, 12, 9).Stamp());
    PlayerInfoMode().SetItem(PlayerInfoMode::BountyScore, 42);
    std::vector<std::string> asked;
    engine::Promise<std::string> firstAnswer;
    Ranks().Service = [&](const RankRequest& request) {
        EXPECT_EQ(fmt::format("{} {} {} {}", request.total, request.start, request.end, request.UpdateEnd),
                  "99 2023-10-29 2026-03-12 2026-03-12");
        asked.push_back(
            fmt::format("{} {} {}", static_cast<int>(request.type), request.UpdateStart, request.localscore));
        return firstAnswer.GetTask();
    };

    Ranks().LoadAllData();
    test::RunFrames(3);
    EXPECT_EQ(asked.size(), 1u);
    firstAnswer.Resolve(test::BoardAnswer({}));
    test::RunFrames();

    EXPECT_THAT(asked, ElementsAre("13 2026-03-01 0", "11 2026-03-12 0", "12 2026-03-01 0", "9 2026-03-09 0",
                                   "14 2026-03-09 42"));
}

TEST(RankDataManager, ABadAnswerKeepsTheOldPageAndEndsTheChainUnheard) {
    test::LogWatch log;
    EXPECT_TRUE(Ranks().LoadAllData().HasFailed()) << "the facade answers the empty text";
    EXPECT_TRUE(Ranks().DateMap.empty());

    test::ServeBoards(test::BoardAnswer({{.uid = "old", .score = 1}}));
    Ranks().LoadGlobalData();
    Listener listener;
    Ranks().SetCallBack(Global, {&listener, &Listener::Hear});
    const auto bad = {"[]", "{}", R"({"list": 3})", R"({"list": [{"score": 1, "userIcon": ""}]})",
                      R"({"list": [{"uid": "new", "score": 1}]})"};
    for (const char* answer : bad) {
        test::ServeBoards(answer);
        EXPECT_TRUE(Ranks().LoadAllData().HasFailed()) << answer;
    }

    EXPECT_EQ(log.Count("the leaderboard's answer"), 1 + std::ssize(bad));
    EXPECT_THAT(UsersOn(Global), ElementsAre("old"));
    EXPECT_EQ(Ranks().DateMap.size(), 1u);
    EXPECT_EQ(listener.heard, 0);
}

TEST(RankDataManager, AListenerHearsOnceALoadUntilItIsRemovedOrGone) {
    Listener staying;
    auto leaving = std::make_unique<Listener>();
    Ranks().SetCallBack(Day, {&staying, &Listener::Hear});
    Ranks().SetCallBack(Day, {&staying, &Listener::Hear});
    Ranks().SetCallBack(Day, {&staying, &Listener::HearToo});
    Ranks().SetCallBack(Day, {leaving.get(), [] { ADD_FAILURE() << "its owner has gone"; }});
    leaving.reset();

    test::LoadBoards({});
    EXPECT_EQ(staying.heard, 11);

    Ranks().RemoveCallBack(Day, {&staying, &Listener::HearToo});
    test::LoadBoards({});
    EXPECT_EQ(staying.heard, 12);
}

}  // namespace
}  // namespace ravlo
