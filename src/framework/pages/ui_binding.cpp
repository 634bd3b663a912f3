// The walk with which a UIBase indexes its children and binds them to its handlers.
#include "engine/ui/text.h"
#include "framework/pages/ui_base.h"
#include "framework/scenes/resources_tool.h"
#include "framework/scenes/sound_manager.h"
#include "framework/widgets/button_component.h"
#include "framework/widgets/rotate_components.h"

namespace ravlo {
namespace {

using engine::Handle;
using engine::Object;
using engine::PointerEvent;

constexpr std::string_view GameFont = "fzlt";
constexpr std::string_view ClickSound = "touch";

// Hands a widget's notification on. A handler may leave out the pointer event, which always comes last.
template <class... Args>
void Notify(UIBase& view, const Handler& handler, Args... values) {
    constexpr bool HasPointerEvent = (std::is_same_v<Args, PointerEvent> || ...);
    // At most one value is dropped, however few the handler takes. A tap that sends only the
    // pointer event gives a handler of arity 0 a count of 1 - 1 = 0 and so an empty list, while
    // one of arity 1 gets the event.
    const std::size_t count = sizeof...(Args) - (HasPointerEvent && handler.arity < sizeof...(Args) ? 1 : 0);
    // The fold below runs from left to right and the size grows with each Add, so the values past
    // count, which come last, are left out.
    ParamList param;
    ((param.Size() < count ? param.Add(values) : void()), ...);
    handler.Call(view, param);
}

// Leaves the callback empty when the view has no such handler.
template <class... Args>
void Bind(std::function<void(Args...)>& callback, UIBase& view, const Object& child, std::string_view suffix) {
    // Clearing first matters when the component was there already: a callback from an earlier
    // binding must not survive a failed lookup.
    callback = nullptr;
    if (const Handler* handler = view.Handlers().Find(child.Name(), suffix)) {
        // The handler is kept as a bare pointer into the view's table, so that table must not move
        // or drop its entries while the callback can still run.
        callback = [view = Handle(view), handler](Args... values) {
            // A closed page lasts until the end of the frame; a second tap in that frame must not act again.
            if (view && !view->Self().IsDoomed()) Notify(*view, *handler, values...);
        };
    }
}

// Handlers are found by object name and suffix: a child named "Play" gets its click from the entry
// for "Play" and "ClickEvent".
ButtonComponent& BindButton(UIBase& view, Object& child) {
    auto& button = child.GetOrAdd<ButtonComponent>();
    Bind(button.downHandler, view, child, "DownEvent");
    Bind(button.upHandler, view, child, "UpEvent");
    Bind(button.clickHandler, view, child, "ClickEvent");
    return button;
}

void BindTouches(TouchArea& area, UIBase& view) {
    Bind(area.touchDownHandle, view, area.Self(), "TouchDownEvent");
    Bind(area.touchUpHandle, view, area.Self(), "TouchUpEvent");
    Bind(area.touchMoveHandle, view, area.Self(), "TouchMoveEvent");
}

engine::Task<> ApplyGameFont(Handle<engine::Text> text) {
    const engine::FontRef font = co_await ResourcesTool::Instance().LoadFont(GameFont);
    text->SetFont(font);
}

}  // namespace

// Goes depth first and takes a parent before its children. A child that is itself a UIBase is
// indexed and bound here, but its own children are left to it; otherwise two views would bind the
// same objects.
void UIBase::ForeachUIComponent(const Object& obj) {
    for (Object* child : obj.Children()) {
        // Names may repeat; objects that share one are kept in the order of the walk.
        uiComponent[child->Name()].emplace_back(child);
        UIComponentType(*child);
        PlatformAdapter(*child);
        if (!child->Get<UIBase>()) ForeachUIComponent(*child);
    }
}

void UIBase::UIComponentType(Object& obj) {
    if (obj.Tag() == "UIButton") ButtonTag(obj);
    if (obj.Tag() == "UINoScaleButton") NoScaleButtonTag(obj);
    if (obj.Tag() == "UIRotate") RotateTag(obj);
    if (obj.Tag() == "UIRockerRotate") RockerRotateTag(obj);
}

// Wraps the click callback, so it has to run after BindButton has set it. A button without a click
// handler stays silent. Binding again starts from a fresh callback, so the sounds don't pile up.
void UIBase::ButtonTag(Object& obj) {
    ButtonComponent& button = BindButton(*this, obj);
    if (!button.clickHandler) return;
    button.clickHandler = [click = std::move(button.clickHandler)](const PointerEvent& event) {
        click(event);
        SoundManager::Instance().PlaySound(ClickSound);
    };
}

// Skips the wrapper of ButtonTag, so a click on such a button adds no sound here.
void UIBase::NoScaleButtonTag(Object& obj) { BindButton(*this, obj).IsScale = false; }

void UIBase::RotateTag(Object& obj) {
    auto& area = obj.GetOrAdd<RotateComponent>();
    BindTouches(area, *this);
    Bind(area.zoomEventHandle, *this, obj, "ZoomEvent");
}

void UIBase::RockerRotateTag(Object& obj) { BindTouches(obj.GetOrAdd<RockerRotateComponent>(), *this); }

void UIBase::PlatformAdapter(const Object& obj) {
    if (auto* text = obj.Get<engine::Text>()) ApplyGameFont(text);
}

}  // namespace ravlo
