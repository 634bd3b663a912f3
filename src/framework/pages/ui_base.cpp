#include "framework/pages/ui_base.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/motion/tween.h"
#include "engine/ui/rect.h"
#include "framework/events/event_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/page_layout.h"

namespace ravlo {

using engine::Handle;
using engine::Object;

std::vector<Handle<Object>> UIBase::GetUIByNames(std::string_view name) const {
    return GetUIByName(name) ? uiComponent.at(std::string(name)) : std::vector<Handle<Object>>();
}

engine::Rect& UIBase::UITransform() const { return Self().GetOrAdd<engine::Rect>(); }

bool UIBase::IsiPad() { return IsWideScreen(); }

void UIBase::AdaptationHeightUI(Object& ui) {
    if (!IsWideScreen()) CoverCanvas(ui.Require<engine::Rect>());
}

void UIBase::ScaleAnimi() const {
    constexpr float Seconds = 0.15f;
    Self().SetLocalScale({1, 0, 1});
    engine::Tween::Scale(Self(), engine::Vec3(1), Seconds);
}

void UIBase::SendEventToSceneManager(std::string_view eventName, const ParamList& param) const {
    GameUICtr::Instance().SendEventToSceneManager(eventName, param);
}

void UIBase::PrepareViews() {
    for (UIBase* view : Self().GetAllInTree<UIBase>()) {
        if (view != this && view->IsRunning()) view->PrepareView();
    }
    PrepareView();
}

void UIBase::OnCreate() {
    // A copy arrives with its original's index.
    uiComponent.clear();
    hasView = false;
    ForeachUIComponent(Self());
    Init();
}

void UIBase::OnDestroy() { EventManager_::Instance().RemoveCallAllListener(this); }

Object* UIBase::FirstNamed(std::string_view name) const {
    const auto found = uiComponent.find(name);
    return found == uiComponent.end() ? nullptr : found->second.front().Get();
}

void UIBase::PrepareView() {
    if (std::exchange(hasView, true)) return;
    engine::Guarded(this, [this] {
        ResetView();
        InitView();
    });
}

}  // namespace ravlo
