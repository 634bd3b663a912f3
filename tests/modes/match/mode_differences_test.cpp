// Plays the same short match in every mode, and holds what happens against one table.
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/saves/gift_modes.h"
#include "match_fixture.h"
#include "snake/body/snake_boss_role.h"
#include "support/canned_boards.h"

namespace ravlo {
namespace {

using namespace engine;

struct Mode {
    std::string_view name;
    std::string_view scene;
    std::string_view matchingPage;
    int rivals;
    // How many of them are named after rows of which leaderboard: the first loaded is "Global", the last "Bounty".
    std::string_view board;
    int fromBoard;
    int listedTime;
    bool hasBoss;
    float speedUp;
    // With a gift pack that may add time; the clocks are set to 20, 30 (bounty) and 40 (city).
    std::string_view opening;
    int giftsUsed;
    int food;
    float widestZoom;
    // Whether the regular grant reaches a far snake that is at the catch-up cap.
    bool grantsPastCap;
    int leadersLifted;
    std::string_view killAndDeath;
    // Those of OptionalRequests that it answers.
    std::string_view requests;
    std::string_view expertTitle;
    // What the player's label says at level 11, and the template of the food that is spawned.
    std::string_view label = "Lv11";
    std::string_view foodTemplate = "SnakeFood";
};

constexpr std::string_view OptionalRequests[] = {"AddGameTime", "GameAddGameTime", "UpInitLevel",    "UpSpeedLevel",
                                                 "InitBigGift", "ChangePlane",     "UpdateSkinMode", "GamingBacon"};

// clang-format off
constexpr Mode Modes[] = {
    {"Classic", SceneName::Game,    "Box_MatchingUI",  48, "Bounty", 19, 20, true,  1.0f, "boss 111, time 30", 1, 860, 4.6f, false, 2, "kills 1, death 0 0",
     "AddGameTime GameAddGameTime UpInitLevel UpSpeedLevel InitBigGift ChangePlane UpdateSkinMode GamingBacon ", "限时模式"},
    {"Themed",  SceneName::Bimbal,  "Box_MatchingUI",  48, "Bounty", 19, 20, true,  1.0f, "boss 222, time 20", 0, 860, 4.6f, false, 2, "kills 1, death 0 0",
     "AddGameTime GameAddGameTime UpSpeedLevel ChangePlane UpdateSkinMode GamingBacon ", "Tunrow大挑战"},
    {"Endless", SceneName::Endless, "Box_MatchingUI",  48, "Global", 19, 80, false, 1.2f, "time 1",            0, 860, 4.6f, false, 3, "death 1 0",
     "UpInitLevel UpSpeedLevel ", "无尽模式"},
    {"Bounty",  SceneName::Bounty,  "Box_MatchingUI",  48, "Global", 19, 30, false, 1.0f, "time 40",           0, 860, 4.6f, true,  2, "death 2 0",
     "AddGameTime GameAddGameTime ", "赏金模式", "$38", "CoinFood"},
    {"City",    SceneName::City,    "Box_Matching2UI", 11, "Global",  4, 80, false, 1.2f, "time 49",           0,   0, 3.2f, false, 3, "death 4 0",
     "AddGameTime GameAddGameTime UpInitLevel UpSpeedLevel ", "城市模式", "Lv11", ""},
};
// clang-format on

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class ModeDifferences : public MatchTest, public testing::WithParamInterface<Mode> {
protected:
    ModeDifferences() {
        sdk.limited = 20;
        sdk.bounty = 30;
        sdk.city = 40;
        sdk.BossLevels = {111, 222};
        saved.SetItem(PlayerInfoMode::BimbalLevel, 2);
    }

    static void LoadBoard(const std::string& name, Task<> (RankDataManager::*load)()) {
        std::vector<RankeItemData> rows;
        for (int i = 1; i <= 30; ++i) rows.push_back({.uid = "u", .score = i, .userName = name + std::to_string(i)});
        test::ServeBoards(test::BoardAnswer(rows));
        (RankDataManager::Instance().*load)();
    }

    const Mode& mode = GetParam();
};

TEST_P(ModeDifferences, AtTheOpening) {
    LoadBoard("Global", &RankDataManager::LoadGlobalData);
    LoadBoard("Bounty", &RankDataManager::LoadBountyData);
    Open(mode.scene);

    EXPECT_EQ(firstPage, mode.matchingPage);
    EXPECT_EQ(std::ssize(Rivals()), mode.rivals);
    const auto isFromBoard = [&](const AISnakeRoleCtr* rival) { return rival->NickName.starts_with(mode.board); };
    EXPECT_EQ(std::ranges::count_if(Rivals(), isFromBoard), mode.fromBoard);
    const auto isThemed = [](const AISnakeRoleCtr* rival) { return rival->snakeRole->SkinIndex / 10 == 21; };
    EXPECT_EQ(std::ranges::all_of(Rivals(), isThemed), mode.name == "Themed");
    EXPECT_EQ(match->gamingData.GameTime, mode.listedTime);
    EXPECT_EQ(Scene::FindComponent<SnakeBossRole>() != nullptr, mode.hasBoss);
    EXPECT_EQ(Player().snakeRole->OutPropSpeedUp, mode.speedUp);

    std::string requests;
    for (const std::string_view request : OptionalRequests) {
        if (match->Handlers().Find(request, "UIEvent")) requests.append(request).append(" ");
    }
    EXPECT_EQ(requests, mode.requests);
}

TEST_P(ModeDifferences, InPlay) {
    sdk.MainProp = "1";
    sdk.OpenVideo();
    sdk.SuccessVideo();
    GiftMode{}.AddGiftCount(1);
    Open(mode.scene);
    EXPECT_EQ(Player().RoleInfo->Child("box/lv").Require<Text>().Content(), mode.label);
    Start();
    Freeze();
    test::RunSeconds(0.5);
    EXPECT_EQ(Heard(), mode.opening);
    EXPECT_EQ(GiftMode{}.GetItem(GiftMode::CurUseGiftCount), mode.giftsUsed);
    EXPECT_EQ(match->Foods.Count(), mode.food);
    EXPECT_EQ(match->FoodPrefab ? match->FoodPrefab->Name() : "", mode.foodTemplate);
    EXPECT_EQ(saved.GetItem(PlayerInfoMode::GameCount), 1);
    EXPECT_THAT(Scene::Require("Text_Content").Require<Text>().Content(), testing::HasSubstr(mode.expertTitle));

    SetLevel(Player(), 1000);
    test::RunSeconds(4);
    EXPECT_FLOAT_EQ(match->camera->orthographicSize, 19.5f * mode.widestZoom);

    // With the others level with the player, the few that are not can be told apart by the grant that they get.
    const auto far = match->standings.RivalsAmongFarthest(match->Player->Position(), 1);
    for (AISnakeRoleCtr* rival : Rivals()) rival->Level = rival->Exp = rival == far.front() ? 700 : 1000;
    test::RunSeconds(1);
    EXPECT_EQ(far.front()->Level > 700, mode.grantsPastCap);

    for (AISnakeRoleCtr* rival : Rivals()) rival->Level = rival->Exp = 700;
    test::RunSeconds(1);
    const auto isLifted = [](const AISnakeRoleCtr* rival) { return rival->Level >= 900; };
    EXPECT_EQ(std::ranges::count_if(Rivals(), isLifted), mode.leadersLifted);

    Heard();
    Player().KillHandle(1);
    KillPlayer();
    EXPECT_EQ(Heard(), mode.killAndDeath);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeDifferences, testing::ValuesIn(Modes), testing::PrintToStringParamName());

}  // namespace
}  // namespace ravlo
