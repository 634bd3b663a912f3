// The manager and the page that tour.drive visits. Linked to ravlo-drive's own code, they make the program tour-drive.
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/scene_controller.h"
#include "framework/widgets/joystick_button.h"
#include "framework/widgets/super_scale_view.h"
#include "support/bench.h"

namespace ravlo {
namespace {

using engine::Vec2;

class TourManager final : public SceneBase {
public:
    engine::Task<> Prepare() {
        // A real manager needs some frames to build its scene.
        for (int frame = 0; frame < 30; ++frame) co_await engine::NextFrame();
        SceneController::Instance().LoadSceneHide();
    }

    void OnOpend(const ParamList&) override {
        GameUICtr::Instance().OpenUI("Bench_Tour");
        Prepare();
    }
    void TouchMoveUIEvent(Vec2 axis) const { SendEventToUI("Steered", {axis}); }

    RAVLO_HANDLERS(SceneBase, TouchMoveUIEvent);
};

class TourPage final : public UIPage {
public:
    void InitView() override {
        Element<JoystickButton>("stick").onAxis.Subscribe(
            this, [this](Vec2 axis) { SendEventToSceneManager(UIEventEnum::TouchMove, {axis}); });

        std::vector<std::string> rows;
        while (rows.size() < 1000) rows.push_back(fmt::format("row {}", rows.size()));
        Element<SuperScaleView>("list").RenderWith(this, &TourPage::FillRow);
        Element<SuperScaleView>("list").SetDatas(rows);
        SetText("coins", PlayerInfoMode().GetItem(PlayerInfoMode::Coin));
    }

    void FillRow(const ElementsOf& cell, int index, const std::string& row) {
        cell.SetText("label", row);
        cell.Self().SetName(fmt::format("row{}", index));
    }
    void earnBtnClickEvent() const { SetText("coins", PlayerInfoMode().AddItem(PlayerInfoMode::Coin, 5)); }
    void moreBtnClickEvent() const { OpenUI("Bench_A"); }
    void SteeredCtrEvent(Vec2 axis) const {
        SetText("axis", fmt::format("{} {}", std::lround(axis.x * 100), std::lround(axis.y * 100)));
    }

    RAVLO_HANDLERS(UIPage, earnBtnClickEvent, moreBtnClickEvent, SteeredCtrEvent);
};

// The driver's main knows only the game's components, so these announce themselves before it runs.
[[maybe_unused]] const bool registered = [] {
    test::RegisterBench();
    engine::RegisterComponent<TourManager>("TourManager");
    engine::RegisterComponent<TourPage>("TourPage");
    return true;
}();

}  // namespace
}  // namespace ravlo
