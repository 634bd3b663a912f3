// Changes of scene behind the real transition page.
#include "app/boot.h"
#include "engine/ui/progress_bar.h"
#include "framework/events/time_manager.h"
#include "framework/scenes/scene_controller.h"
#include "framework/scenes/sound_manager.h"
#include "support/bench.h"
#include "support/canvas_fixture.h"
#include "support/log_watch.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

constexpr std::string_view Bench = "Scenes/Bench";
const std::string Cover(UINameEnum::ChangeScene);

class SceneChange : public testing::Test {
protected:
    // The bench is registered before Boot, which starts in its scene. Clearing the journal
    // afterwards keeps the start-up entries out of what the tests compare.
    SceneChange() {
        RegisterBench();
        Screen::SetSize({750, 1334});
        Boot(std::string(Bench));
        RunFrames(2);
        journal.clear();
    }

    SceneController& scenes = SceneController::Instance();
    GameUICtr& pages = GameUICtr::Instance();
};

TEST_F(SceneChange, HappensOnceBehindACoverThatStaysUntilItIsHidden) {
    pages.OpenUI("Bench_A");
    // The loop is tied to the scene that is about to go. No tick is in the list expected below, so
    // the loop has to end with its owner.
    TimeManager::Instance().Loop(20, {SceneBase::Active(), [] { journal.emplace_back("tick"); }});
    SoundManager::Instance().PlayMusic("bimbalBgm");
    RunFrames(3);
    journal.clear();

    scenes.LoadScene<BenchManager>(Bench, LoadMode::Single, {7});
    for (int frame = 0; frame < 70; ++frame) {
        // Asks again, with 8, on each frame of the change. The expected entries mention 7 alone,
        // so a request made during a change is dropped rather than queued.
        if (scenes.IsChanging()) scenes.LoadScene<BenchManager>(Bench, LoadMode::Single, {8});
        RunFrames();
        // Checked on each frame: the old page is out of the stack from the first one, and the
        // cover does not leave by itself when loading ends.
        ASSERT_THAT(Stack(), ElementsAre(Cover)) << frame;
    }
    EXPECT_THAT(Happened(),
                ElementsAre("SceneManager closed 7", "A closed", "SceneManager init", "SceneManager opened 7"));
    EXPECT_FALSE(SoundManager::Instance().HasMusic("bimbalBgm"));
    EXPECT_EQ(Scene::Require("cs_bar").Require<ProgressBar>().Value(), 1);

    pages.OpenUI("Bench_B");
    RunFrames();
    // The stack is listed from the bottom up. A page opened now goes beneath the cover, so its
    // close button is out of reach until LoadSceneHide.
    EXPECT_THAT(Stack(), ElementsAre("Bench_B", Cover));
    EXPECT_FALSE(Pointers::Reaches(Scene::Require("closeBtn")));
    scenes.LoadSceneHide();
    RunFrames();
    EXPECT_THAT(Stack(), ElementsAre("Bench_B"));
}

// One call of LoadSceneHide must take away both covers, or the screen would stay blocked.
TEST_F(SceneChange, ThatWaitsOpensASecondCoverAndBothAreHiddenTogether) {
    scenes.LoadSceneWait<BenchManager>(Bench, LoadMode::Single, {7});
    RunFrames(4);
    EXPECT_EQ(Happened().back(), "SceneManager opened 7");
    EXPECT_THAT(Stack(), ElementsAre(Cover, Cover));
    scenes.LoadSceneHide();
    RunFrames();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(SceneChange, ThatFailsUncoversTheScreenAndAllowsAnother) {
    {
        const LogWatch log;
        scenes.LoadScene<BenchManager>("Scenes/Nowhere");
        RunFrames(4);
        EXPECT_EQ(log.Count("Scenes/Nowhere"), 1);
        // Nobody calls LoadSceneHide here: the failed load has to remove its own cover.
        EXPECT_TRUE(Stack().empty());
    }
    // Would be ignored if the failure had left the controller in its changing state.
    scenes.LoadScene<BenchManager>(Bench, LoadMode::Single, {7});
    RunFrames(4);
    EXPECT_EQ(Happened().back(), "SceneManager opened 7");
}

TEST_F(SceneChange, OnATabletFollowsTheHeightAndCoversTheWidth) {
    Screen::SetSize({1536, 2048});
    // The screen changes size after Boot, so the canvas of the running scene is fitted again by
    // hand.
    SceneBase::Active()->AdapterCanvas();
    scenes.LoadScene<BenchManager>(Bench);
    RunFrames(4);
    // The height stays 1334 and the width follows the screen: 1334 * 1536 / 2048 = 1000.5. The
    // background keeps the shape of 750 by 1334 while filling that width, so its height is 1334 *
    // 1000.5 / 750 = 1779.56.
    EXPECT_THAT(CanvasSize(), IsAt(1000.5, 1334));
    EXPECT_THAT(Scene::Require("cs_bg").Require<Rect>().Size(), IsAt(1000.5, 1779.56));
}

}  // namespace
}  // namespace ravlo
