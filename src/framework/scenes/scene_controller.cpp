#include "framework/scenes/scene_controller.h"

#include "engine/core/guard.h"
#include "framework/events/time_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/scenes/resources_tool.h"
#include "framework/scenes/sound_manager.h"

namespace ravlo {
namespace {

// Started just before the load, it runs just before the old scene goes, in the same frame. So that scene never runs
// with its objects released, and the screen is never drawn without the cover.
engine::Task<> VacateScene() {
    co_await engine::NextFrame();
    GameUICtr::Instance().LiftChangeSceneUI();
    ResourcesTool::Instance().UnloadUnusedAssets();
}

}  // namespace

void SceneController::LoadSceneHide() { GameUICtr::Instance().CloseChangeSceneUI(UINameEnum::ChangeScene); }

void SceneController::SendEventToUI(std::string_view eventName, const ParamList& param) const {
    GameUICtr::Instance().SendEventToPages(eventName, param);
}

void SceneController::Begin(const ParamList& param, Action covered) {
    if (changing) return;
    changing = true;
    if (SceneBase* manager = FindActiveSceneBase()) {
        engine::Guarded(manager, [&] { manager->OnClose(param); });
        TimeManager::Instance().ClearTime(manager);
    }
    Cover({std::move(covered)});
}

engine::Task<> SceneController::Cover(ParamList param) {
    try {
        co_await GameUICtr::Instance().OpenChangeSceneUI(std::string(UINameEnum::ChangeScene), std::move(param));
    } catch (...) {
        changing = false;
        throw;
    }
}

engine::Task<> SceneController::Swap(std::string sceneName, LoadMode mode, Action loaded) {
    GameUICtr& pages = GameUICtr::Instance();
    pages.CloseAll();
    VacateScene();
    try {
        co_await engine::Scene::Load(std::move(sceneName), mode);
    } catch (...) {
        changing = false;
        LoadSceneHide();
        throw;
    }
    changing = false;
    pages.LowerChangeSceneUI();
    loaded();
}

void SceneController::Silence() { SoundManager::Instance().Clear(); }

}  // namespace ravlo
