/*
 * Finds the running scene's manager and starts it up: OnCreate records it in newest, fits the
 * canvas and then calls Init.
 */
#include "framework/scenes/scene_base.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_manager.h"
#include "framework/pages/page_layout.h"
#include "framework/scenes/scene_controller.h"

namespace ravlo {
namespace {

constexpr float MatchHeight = 1;

engine::Handle<SceneBase> newest;

}  // namespace

SceneBase* SceneBase::Current() {
    if (!newest) {
        // Objects that come before the manager in the scene may ask before it has been created.
        const engine::Object* carrier = engine::Scene::Find(ObjectName);
        // A failed search is not remembered, so the next call looks again.
        newest = carrier ? carrier->Get<SceneBase>() : nullptr;
    }
    return newest.Get();
}

void SceneBase::SendEventToUI(std::string_view eventName, const ParamList& param) const {
    SceneController::Instance().SendEventToUI(eventName, param);
}

void SceneBase::AdapterCanvas() const {
    auto& canvas = RootCanvas().Require<engine::Canvas>();
    if (IsWideScreen()) canvas.SetMatch(MatchHeight);
}

void SceneBase::OnCreate() {
    // Recorded before Init, so that code called from there already finds this manager through
    // Active.
    newest = this;
    AdapterCanvas();
    Init();
}

void SceneBase::OnDestroy() { EventManager_::Instance().RemoveCallAllListener(this); }

}  // namespace ravlo
