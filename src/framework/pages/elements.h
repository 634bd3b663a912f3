// The everyday acts on the named elements of a page, a widget or a list's cell.
// A name may go on to a descendant's, each found depth first: "main_coin/amountTxt". A missing element is logged as an
// error and the act is skipped.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace ravlo {

class Elements {
public:
    // Null, and logged, when there is none.
    engine::Object* GetUIByName(std::string_view name) const;
    template <class T>
    T* GetUIComponentByName(std::string_view name) const {
        const engine::Object* element = GetUIByName(name);
        return element ? element->Get<T>() : nullptr;
    }

    // For an element that the template may leave out: null, and not logged.
    engine::Object* FindElement(std::string_view name) const;

    // For an element without which the work cannot go on: these throw.
    engine::Object& Element(std::string_view name) const;
    template <class T>
    T& Element(std::string_view name) const {
        return Element(name).Require<T>();
    }

    void SetText(std::string_view name, std::string_view text) const;
    void SetText(std::string_view name, int number) const { SetText(name, std::to_string(number)); }
    void Show(std::string_view name, bool shown = true) const;
    void Hide(std::string_view name) const { Show(name, false); }
    // `path` is under "Assets/UI/UIAssets/", as in "Icon/coin".
    void SetPicture(std::string_view name, std::string_view path, bool setNativeSize = false) const;
    // `head` is such a path or a web address.
    void SetAvatar(std::string_view name, std::string_view head) const;
    // Replaces what the element's Button does; with no action, it does nothing.
    void SetClick(std::string_view name, std::function<void()> action) const;
    // Takes the element, with all below it, from invisible to opaque.
    void FadeIn(std::string_view name, float seconds) const;

protected:
    ~Elements() = default;

private:
    virtual engine::Object* FirstNamed(std::string_view name) const = 0;
};

// The elements below any object.
class ElementsOf final : public Elements {
public:
    explicit ElementsOf(engine::Object& root) : root(root) {}

    engine::Object& Self() const { return *root; }

private:
    engine::Object* FirstNamed(std::string_view name) const override { return root->FindDescendant(name); }

    engine::Handle<engine::Object> root;
};

}  // namespace ravlo
