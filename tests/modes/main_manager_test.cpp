/*
 * Checks what the main menu keeps and what it rebuilds: boosts, the dragon on display and the
 * moving floor. Tests change saved data first and then send an event or reload the scene, since
 * that is when the menu takes the change up.
 */
#include "modes/menu/main_manager.h"

#include "framework/saves/gift_modes.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/scenes/scene_controller.h"
#include "snake/main_scene_snake.h"
#include "support/game.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

// Looked up on each call, because loading the scene again replaces the manager and a kept
// reference would point to the old one.
MainManager& Menu() { return *SceneBase::Active<MainManager>(); }

TEST(MainManager, BoostsLastUntilTheMenuOpensAgainUnlessAGiftPackIsLeft) {
    BootToMenu();
    for (const int packs : {0, 1}) {
        GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::AddInitLevel, {10});
        EXPECT_TRUE(MainManager::IsAddLevel);
        GiftMode().SetItem(GiftMode::GiftCount, packs);
        SceneController::Instance().LoadScene<MainManager>(SceneName::Main);
        RunSeconds(2);
        // Without a pack at least one boost must be off after the reload. With one pack all three
        // are on, although the event asked only for levels.
        EXPECT_EQ(MainManager::IsAddLevel && MainManager::IsAddSpeed && MainManager::IsAddMagnet, packs > 0);
        EXPECT_EQ(Menu().MainSnake->Addlevel, 10 * packs);
    }
}

TEST(MainManager, QuickChangesOfSkinLeaveOneDragonOfTheLastSkin) {
    BootToMenu();
    // The last skin equals the first, so a late load that is judged by its skin alone would leave
    // two dragons.
    for (const int skin : {305, 306, 305}) {
        ShopInfoMode().SetItem(ShopInfoMode::SkinIndex, skin);
        GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::ChangePlayerSkin);
    }
    RunSeconds(1);
    std::vector<std::string> heads;
    Object::Roots().ForEach([&](const Object& root) {
        if (root.Tag() == "SnakeHead") heads.push_back(root.Name());
    });
    EXPECT_EQ(heads, std::vector<std::string>{"DragonHead305"});
}

TEST(MainManager, TheFloorsTwoPiecesLeapfrogWithoutAGap) {
    BootToMenu();
    const Object& map = *Menu().Map;
    for (int frame = 0; frame < 100 * Time::FramesPerSecond; ++frame) {
        RunFrames();
        const float one = map.Child("Plane1").Position().z;
        const float other = map.Child("Plane2").Position().z;
        // The pieces stay 200 apart in every frame, also when one jumps ahead of the other. That
        // is checked frame by frame because a gap might last for a single one.
        ASSERT_NEAR(std::abs(one - other), 200, 0.01);
        ASSERT_LE(std::min(one, other), 0);
    }
}

}  // namespace
}  // namespace ravlo
