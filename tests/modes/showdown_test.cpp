#include "modes/showdown/showdown.h"

#include "framework/scenes/scene_controller.h"
#include "support/game.h"
#include "support/log_watch.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

template <class Manager>
Showdown& OpenShowdown(int playerLevel, int bossLevel, int skin = 304) {
    const std::vector<GameRoleInfo> rows{{.IsPlayer = true, .Level = playerLevel, .SkinIndex = 304}};
    SceneController::Instance().LoadScene<Manager>(
        SceneName::Boss, LoadMode::Single,
        {GamingData(), playerLevel, "您", skin, bossLevel, 401, rows, GameResultReason::TimeOut});
    EXPECT_TRUE(RunUntilOpen(UINameEnum::BossUI));
    return *SceneBase::Active<Showdown>();
}

TEST(Showdown, ATieGoesToThePlayerWhoEatsTheWholeBossAndMovesOn) {
    BootToMenu();
    const Showdown& duel = OpenShowdown<BossManager>(37, 37);
    RunSeconds(2.4);
    const Object& head = *duel.PlayerSnake.head;
    EXPECT_EQ(head.Position(), Vec3(0, 0, -150));
    EXPECT_NEAR(head.Children().back()->Position().z, -150 - 111 * 0.8 * 1.288, 0.01);

    RunSeconds(3.7);
    EXPECT_EQ(duel.WinRole, duel.PlayerSnake.head);
    EXPECT_FALSE(duel.BossSnake.pieces.empty());
    RunSeconds(4.8);
    EXPECT_FALSE(IsOpen(UINameEnum::Result2UI));
    ASSERT_TRUE(RunUntilOpen(UINameEnum::Result2UI, 1));
    EXPECT_TRUE(duel.BossSnake.pieces.empty());
    EXPECT_EQ(ClassicLadder.Reached(), 2);
    EXPECT_EQ(BimbalLadder.Reached(), 1);
}

TEST(Showdown, OnlyAWinAdvancesTheThemedLadderAlsoPastItsLastStage) {
    PlayerInfoMode().SetItem(PlayerInfoMode::BimbalLevel, 500);
    BootToMenu();
    for (const auto& [playerLevel, reached] : {std::pair{699, 500}, {700, 501}}) {
        OpenShowdown<BimbalBossManager>(playerLevel, 700);
        ASSERT_TRUE(RunUntilOpen(UINameEnum::Result2UI, 12));
        EXPECT_EQ(BimbalLadder.Reached(), reached);
        EXPECT_EQ(ClassicLadder.Reached(), 1);
        GameUICtr::Instance().CloseAll();
    }
}

TEST(Showdown, ADragonThatCannotBeLoadedLeadsToTheResultAndCostsNoWin) {
    PlayerInfoMode().SetItem("Level", -3);  // counts as the first stage
    BootToMenu();
    const LogWatch log;
    OpenShowdown<BossManager>(50, 10, 9999);
    EXPECT_TRUE(RunUntilOpen(UINameEnum::Result2UI, 1));
    RunSeconds(12);
    EXPECT_EQ(log.Count("DragonHead9999"), 1);
    EXPECT_EQ(Scene::Find(UINameEnum::ChangeScene), nullptr);
    EXPECT_EQ(ClassicLadder.Reached(), 2);
}

}  // namespace
}  // namespace ravlo
