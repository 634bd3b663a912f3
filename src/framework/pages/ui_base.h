// The base of pages and of the widgets inside them. When it is created it indexes its children by name, and binds each
// tagged child to the handlers that bear the child's name: "okBtn", tagged "UIButton", calls okBtnClickEvent.
#pragma once

#include <map>

#include "engine/core/task.h"
#include "engine/ui/pointer.h"
#include "framework/events/handler_table.h"
#include "framework/events/names.h"
#include "framework/pages/elements.h"

namespace engine {
class Rect;
}  // namespace engine

namespace ravlo {

class UIBase : public engine::Component, public EventReceiver, public Elements {
public:
    // When it is created, once its children are indexed and bound.
    virtual void Init() {}
    // These two run once, in this order, before its first frame and before a page is first opened.
    virtual void ResetView() {}
    virtual void InitView() {}

    // All the children of that name, depth first. Those added after its creation are not among them.
    std::vector<engine::Handle<engine::Object>> GetUIByNames(std::string_view name) const;

    engine::Rect& UITransform() const;
    static bool IsiPad();
    // Makes a full-screen picture cover the canvas, unless the screen is wide.
    static void AdaptationHeightUI(engine::Object& ui);
    // Pops it open from a horizontal line.
    void ScaleAnimi() const;

    // Calls <eventName>UIEvent on the scene's manager, if it has that handler.
    void SendEventToSceneManager(std::string_view eventName, const ParamList& param = {}) const;

    // Runs ResetView and InitView now, of its active widgets and then of itself, where they are still to come.
    void PrepareViews();

    void OnCreate() final;
    void OnFirstFrame() final { PrepareView(); }
    void OnDestroy() override;

private:
    engine::Object* FirstNamed(std::string_view name) const override;
    void PrepareView();

    void ForeachUIComponent(const engine::Object& obj);
    void UIComponentType(engine::Object& obj);
    void ButtonTag(engine::Object& obj);
    void NoScaleButtonTag(engine::Object& obj);
    void RotateTag(engine::Object& obj);
    void RockerRotateTag(engine::Object& obj);
    static void PlatformAdapter(const engine::Object& obj);

    std::map<std::string, std::vector<engine::Handle<engine::Object>>, std::less<>> uiComponent;
    bool hasView = false;
};

}  // namespace ravlo
