/*
 * Plays the bacon mode from the outside, by pressing and releasing the screen, and watches the
 * pan, the strip and the hand. Each test boots to the menu and enters the mode anew, then waits
 * until its screen is open and the scene has settled. Handles to scene objects become empty when
 * the object is destroyed, which is how the loss of a strip is noticed.
 */
#include "modes/bacon/bacon.h"

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "framework/scenes/scene_controller.h"
#include "modes/bacon/bacon_manager.h"
#include "modes/bacon/hand.h"
#include "support/game.h"
#include "support/gestures.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

constexpr Vec2 Pad{200, 400};

class Bacon : public testing::Test {
protected:
    void SetUp() override {
        BootToMenu();
        SceneController::Instance().LoadScene<BaconManager>(SceneName::GameBacon);
        ASSERT_TRUE(RunUntilOpen(UINameEnum::GamingBaconUI));
        RunSeconds(2);
    }

    static void Toss() {
        PressAt(Pad);
        RunSeconds(0.2);
        ReleaseAt(Pad);
    }

    // Counts only top-level objects, so parts inside a strip add nothing.
    static int StripCount() {
        int count = 0;
        Object::Roots().ForEach([&](const Object& root) { count += root.Name() == "Bacon"; });
        return count;
    }
};

TEST_F(Bacon, ThePanEasesUpWhilePressedAndHasNoSpeedOnItsWayBack) {
    const auto& pan = Scene::Require("Pan").Require<PanObject>();
    PressAt(Pad);
    // Each frame keeps 85 percent of the speed: 3.75, then 3.19, then 2.71. The first value is
    // already there within the press, before a frame has run.
    for (const float speed : {3.75f, 3.19f, 2.71f}) {
        EXPECT_NEAR(pan.Speed, speed, 0.01);
        RunFrames();
    }
    ReleaseAt(Pad);
    EXPECT_EQ(pan.Speed, 0);
}

TEST_F(Bacon, AStripIsDroppedFlippedLostAndReplacedByExactlyOne) {
    const Handle<Object> link = Scene::Require("Attacked2");
    const Object& pan = Scene::Require("Pan");
    Toss();
    RunSeconds(2.2);
    EXPECT_LT(glm::distance(link->Position(), pan.Position()), 5);

    bool turnedOver = false;
    // Ends as soon as the strip is lost. The limit of 100 tosses keeps a strip that never falls
    // from hanging the test.
    for (int toss = 0; toss < 100 && link; ++toss) {
        Toss();
        // Below -0.9 the part is almost upside down. The strip can vanish during the wait, so the
        // handle is checked before each use.
        turnedOver |= RunUntil([&] { return link && link->Up().y < -0.9f; }, 1);
    }
    EXPECT_TRUE(turnedOver);
    ASSERT_FALSE(link);

    RunSeconds(2);
    EXPECT_EQ(StripCount(), 1);
    EXPECT_EQ(Scene::Require("HandAnime").Require<HandAnimeObject>().State(), HandAnimeState::OutIdle);
}

TEST_F(Bacon, TheScreenshotLandsBesideTheDataFolder) {
    const TempFolder home;
    // The screenshots folder is made next to this folder, not inside it.
    Device::Facts().dataFolder = home.Path() + "/ravlo";
    const OffscreenContext context;
    const Renderer renderer;
    SceneBase::Active<BaconManager>()->InitRenderTexture();
    RunFrames(2);

    const std::string name = std::filesystem::directory_iterator(home.Path() + "/Screenshots")->path().filename();
    // The date comes from the simulated clock. The day's last digit is left open, so any of the
    // first nine days of January fits.
    EXPECT_TRUE(name.starts_with("screenshot_2026010") && name.ends_with(".png")) << name;
    constexpr size_t SizeOffset = 16;
    // In a PNG the width and height follow the first 16 bytes as big-endian numbers: 0x0780 is
    // 1920 and 0x0438 is 1080. The length is passed because the text contains zero bytes.
    EXPECT_EQ(home.Read("Screenshots/" + name).substr(SizeOffset, 8), std::string("\0\0\x07\x80\0\0\x04\x38", 8));
}

}  // namespace
}  // namespace ravlo
