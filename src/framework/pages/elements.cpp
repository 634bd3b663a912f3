#include "framework/pages/elements.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/fade.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/scenes/resources_tool.h"

namespace ravlo {
namespace {

using engine::Object;

constexpr char NotFound[] = "对象{}没有找到";

}  // namespace

Object* Elements::GetUIByName(std::string_view name) const {
    Object* element = FindElement(name);
    if (!element) engine::Log::Error(NotFound, name);
    return element;
}

Object* Elements::FindElement(std::string_view name) const {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return FirstNamed(name);
    const Object* above = FindElement(name.substr(0, slash));
    return above ? above->FindDescendant(name.substr(slash + 1)) : nullptr;
}

Object& Elements::Element(std::string_view name) const {
    Object* element = FindElement(name);
    return element ? *element : throw engine::Error(NotFound, name);
}

void Elements::SetText(std::string_view name, std::string_view text) const {
    if (Object* element = GetUIByName(name)) element->Require<engine::Text>().SetContent(text);
}

void Elements::Show(std::string_view name, bool shown) const {
    if (Object* element = GetUIByName(name)) element->SetActive(shown);
}

void Elements::SetPicture(std::string_view name, std::string_view path, bool setNativeSize) const {
    Object* element = GetUIByName(name);
    if (element) ResourcesTool::Instance().LoadSprite(path, element->Require<engine::Image>(), setNativeSize);
}

void Elements::SetAvatar(std::string_view name, std::string_view head) const {
    Object* element = GetUIByName(name);
    if (element) ResourcesTool::Instance().LoadAvatar(head, element->Require<engine::Image>());
}

void Elements::SetClick(std::string_view name, std::function<void()> action) const {
    Object* element = GetUIByName(name);
    if (!element) return;
    auto& button = element->GetOrAdd<engine::Button>();
    button.clicked.Clear();
    if (!action) return;
    button.clicked.Subscribe(button, [element, action = std::move(action)] {
        if (!element->IsDoomed()) action();
    });
}

void Elements::FadeIn(std::string_view name, float seconds) const {
    Object* element = GetUIByName(name);
    if (!element) return;
    auto& fade = element->GetOrAdd<engine::Fade>();
    fade.SetOpacity(0);
    engine::TweenOpacity(fade, 1, seconds);
}

}  // namespace ravlo
