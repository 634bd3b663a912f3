// The framework as a whole, behind the real transition page.
#include "app/boot.h"
#include "engine/platform/prefs.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "framework/events/time_manager.h"
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/scene_controller.h"
#include "framework/scenes/sound_manager.h"
#include "framework/widgets/joystick_button.h"
#include "framework/widgets/super_scale_view.h"
#include "support/bench.h"
#include "support/canvas_fixture.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

constexpr std::string_view Bench = "Scenes/Bench";
const std::string Cover(UINameEnum::ChangeScene);

// A page for real input: a joystick, a long list, a button that earns coins and one that opens
// another page on top. The handlers are found through RAVLO_HANDLERS; nothing else here connects
// the buttons to them.
class TourPage final : public UIPage {
public:
    void InitView() override {
        // The page does not use the axis itself. It passes it on as an event, which arrives in
        // TourManager::TouchMoveUIEvent.
        Element<JoystickButton>("stick").onAxis.Subscribe(
            this, [this](Vec2 axis) { SendEventToSceneManager(UIEventEnum::TouchMove, {axis}); });

        std::vector<std::string> rows;
        while (rows.size() < 1000) rows.push_back(fmt::format("row {}", rows.size()));
        Element<SuperScaleView>("list").RenderWith(this, &TourPage::FillRow);
        Element<SuperScaleView>("list").SetDatas(rows);
        // Read from the save whenever the page is built, which is how the last test sees that the
        // coins were kept.
        SetText("coins", PlayerInfoMode().GetItem(PlayerInfoMode::Coin));
    }

    void FillRow(const ElementsOf& cell, int, const std::string& row) { cell.SetText("label", row); }
    // AddItem returns the new total, so the text and the save agree.
    void earnBtnClickEvent() const { SetText("coins", PlayerInfoMode().AddItem(PlayerInfoMode::Coin, 5)); }
    void moreBtnClickEvent() const { OpenUI("Bench_A"); }

    RAVLO_HANDLERS(UIPage, earnBtnClickEvent, moreBtnClickEvent);
};

class TourManager final : public SceneBase {
public:
    // Opens its page before it hides the cover, so the empty scene is not uncovered. With
    // BenchManager the cover stays until a test hides it.
    void OnOpend(const ParamList&) override {
        GameUICtr::Instance().OpenUI("Bench_Tour");
        SceneController::Instance().LoadSceneHide();
    }
    void TouchMoveUIEvent(Vec2 move) { axis = move; }

    RAVLO_HANDLERS(SceneBase, TouchMoveUIEvent);

    Vec2 axis{0};
};

class SceneChange : public testing::Test {
protected:
    // TourPage has to be registered before a page that contains it is built.
    SceneChange() {
        RegisterBench();
        RegisterComponent<TourPage>("TourPage");
        Screen::SetSize({750, 1334});
        Boot(std::string(Bench));
        RunFrames(2);
        journal.clear();
    }

    // Five frames let the change finish and the page open. The reference is good only while that
    // page exists, so each new tour needs the one returned here.
    UIPage& StartTour() {
        scenes.LoadScene<TourManager>(Bench);
        RunFrames(5);
        return *Handle(pages.FindPage("Bench_Tour"));
    }

    SceneController& scenes = SceneController::Instance();
    GameUICtr& pages = GameUICtr::Instance();
};

TEST_F(SceneChange, HappensOnceBehindACoverThatStaysUntilItIsHidden) {
    pages.OpenUI("Bench_A");
    TimeManager::Instance().Loop(20, {SceneBase::Active(), [] { journal.emplace_back("tick"); }});
    SoundManager::Instance().PlayMusic("bimbalBgm");
    RunFrames(3);
    // Drops what the page and the timer wrote so far, leaving the entries of the change itself.
    journal.clear();

    scenes.LoadScene<BenchManager>(Bench, LoadMode::Single, {7});
    for (int frame = 0; frame < 70; ++frame) {
        if (scenes.IsChanging()) scenes.LoadScene<BenchManager>(Bench, LoadMode::Single, {8});
        RunFrames();
        ASSERT_THAT(Stack(), ElementsAre(Cover)) << frame;
    }
    // The order matters: the old manager closes before its pages, and the new one is not set up
    // until both are done.
    EXPECT_THAT(Happened(),
                ElementsAre("SceneManager closed 7", "A closed", "SceneManager init", "SceneManager opened 7"));
    EXPECT_FALSE(SoundManager::Instance().HasMusic("bimbalBgm"));
    // The bar must have reached its end although the cover is still up.
    EXPECT_EQ(Scene::Require("cs_bar").Require<ProgressBar>().Value(), 1);

    pages.OpenUI("Bench_B");
    RunFrames();
    EXPECT_THAT(Stack(), ElementsAre("Bench_B", Cover));
    EXPECT_FALSE(Pointers::Reaches(Scene::Require("closeBtn")));
    scenes.LoadSceneHide();
    RunFrames();
    EXPECT_THAT(Stack(), ElementsAre("Bench_B"));
}

TEST_F(SceneChange, ThatWaitsOpensASecondCoverAndBothAreHiddenTogether) {
    scenes.LoadSceneWait<BenchManager>(Bench, LoadMode::Single, {7});
    RunFrames(4);
    EXPECT_EQ(Happened().back(), "SceneManager opened 7");
    // The waiting load is already done here, so the covers are left for the scene to hide when it
    // is ready.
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
        EXPECT_TRUE(Stack().empty());
    }
    // A complete tour after the failure shows that scenes still load, open pages and hide their
    // cover.
    StartTour();
    EXPECT_THAT(Stack(), ElementsAre("Bench_Tour"));
}

TEST_F(SceneChange, OnATabletFollowsTheHeightAndCoversTheWidth) {
    Screen::SetSize({1536, 2048});
    SceneBase::Active()->AdapterCanvas();
    scenes.LoadScene<BenchManager>(Bench);
    RunFrames(4);
    EXPECT_THAT(CanvasSize(), IsAt(1000.5, 1334));
    // Taller than the canvas, because the picture is scaled by 1000.5 / 750 = 1.334 to cover the
    // width without distortion.
    EXPECT_THAT(Scene::Require("cs_bg").Require<Rect>().Size(), IsAt(1000.5, 1779.56));
}

TEST_F(SceneChange, LeadsToPagesThatAnswerRealInputAndRememberTheirValues) {
    const TempFolder saves;
    // Comes before the tour starts, since the page reads its coins as it is built.
    OpenDataFolder(saves.Path());
    const UIPage& tour = StartTour();

    Tap(tour.Element("moreBtn"));
    RunFrames();
    Tap(tour.Element("earnBtn"));  // covered, so it earns nothing
    Tap(Scene::Require("closeBtn"));
    // The first tap that reaches the button, so the total is 5; the covered one would have made it
    // 10.
    Tap(tour.Element("earnBtn"));
    EXPECT_THAT(Stack(), ElementsAre("Bench_Tour"));

    Slide({375, 250}, {375, 130});
    // Screen y grows upwards, so a drag from 250 to 130 points straight down, and the axis has
    // length 1 rather than 120.
    EXPECT_THAT(SceneBase::Active<TourManager>()->axis, IsAt(0, -1));
    ReleaseAt({375, 130});

    const auto& list = tour.Element<SuperScaleView>("list");
    // CellAt gives null for a row that has no cell at the moment, so the loop flings until the
    // last row is shown. The limit of 200 ends the test if the list never gets there.
    for (int fling = 0; fling < 200 && !list.CellAt(999); ++fling) {
        Slide({375, 600}, {375, 1050});
        ReleaseAt({375, 1050});
        // Lets the list glide on after the release, so one fling covers more than the drag.
        RunFrames(30);
    }
    ASSERT_NE(list.CellAt(999), nullptr);
    EXPECT_EQ(ElementsOf(*list.CellAt(999)).Element<Text>("label").Content(), "row 999");
    // Six cells serve a thousand rows, so scrolling reuses cells instead of adding them.
    EXPECT_EQ(list.Content().Self().ChildCount(), 6);

    Prefs::Close();
    // With the store closed the coins read 0. The 5 found after reopening the folder therefore
    // comes from disk and not from a value left in memory.
    ASSERT_EQ(PlayerInfoMode().GetItem(PlayerInfoMode::Coin), 0);
    OpenDataFolder(saves.Path());
    EXPECT_EQ(StartTour().Element<Text>("coins").Content(), "5");
}

}  // namespace
}  // namespace ravlo
