// A line of text that the player can edit. It shows through three children: the texts "text" and "placeholder", and
// the element "caret".
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class TextField final : public Widget, public PointerListener {
public:
    // The field that takes the typing, or null.
    static TextField* Focused();

    // With the new content, whoever changed it; and when the player presses Enter.
    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

    // Without what an input method is still working on.
    std::string Content() const;
    void SetContent(std::string_view text);

    void Focus();
    void Blur();

    void Configure(Settings& settings) override;
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Hear(const InputEvent& event);
    void Type(const TextInput& input);
    void PressKey(engine::Key key);
    void Replace(size_t first, size_t end, std::string_view text);
    size_t CaretNearest(Vec2 screenPoint) const;
    void Show();

    std::u32string characters;
    std::u32string composition;
    size_t caret = 0;
    int limit = 64;  // in characters
    int framesSinceEdit = 0;
};

}  // namespace engine
