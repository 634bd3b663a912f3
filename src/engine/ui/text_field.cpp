/*
 * Edits a row of characters with a caret, an index into the gaps between them, and shows the
 * result through child objects. Typing, keys and SetContent all end in Replace, which keeps to the
 * limit, moves the caret, redraws and signals a change. At most one field has the focus, and it
 * listens to the input events until Blur. Text still being composed is kept apart and joins the
 * characters only for display.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr int BlinkFrames = 32;

Handle<TextField> focused;

std::u32string Printable(std::string_view text) {
    constexpr char32_t RubOut = 0x7F;
    std::u32string characters = DecodeUtf8(text);
    // Line breaks and tabs go too, so the content stays one line.
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == RubOut; });
    return characters;
}

// Where the gap before that character is, in the text's coordinates.
float GapX(const Text& text, size_t index) {
    // A character's index serves as its glyph's index, since the content has no control characters
    // for the layout to drop. Past the last glyph, as in a text cut short, the right edge is used.
    const auto glyphs = text.Lines().Glyphs();
    return index < glyphs.size() ? text.TextArea().min.x + glyphs[index].pen.x : text.TextArea().max.x;
}

}  // namespace

TextField* TextField::Focused() { return focused.Get(); }

void TextField::Configure(Settings& settings) {
    settings.Read("limit", limit);
    if (limit < 1) throw Error("the limit must be at least 1");
}

void TextField::OnCreate() {
    Widget::OnCreate();
    Show();
}

std::string TextField::Content() const { return EncodeUtf8(characters); }

void TextField::SetContent(std::string_view text) { Replace(0, characters.size(), text); }

void TextField::Focus() {
    if (Focused() == this) return;
    // Must come first: Blur clears the focus and turns text input off, which would undo the lines
    // below.
    if (focused) focused->Blur();
    focused = this;
    Input::SetWantsText(true);
    Input::Events().Subscribe(this, &TextField::Hear);
    Show();
}

void TextField::Blur() {
    if (Focused() != this) return;
    focused = nullptr;
    Input::SetWantsText(false);
    Input::Events().Unsubscribe(this);
    composition.clear();
    Show();
}

void TextField::OnUpdate() {
    // Shown for counts 0 to 31, hidden for 32 to 63. Show sets the count to 0, so the caret is
    // visible right after an edit.
    if (Focused() == this) Self().Child("caret").SetActive(framesSinceEdit++ / BlinkFrames % 2 == 0);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // During composition the text shown has more characters than the content, so a gap found in it
    // would not be a valid caret.
    if (composition.empty()) caret = CaretNearest(event.position);
    Focus();
    // Focus returns early if the field already has it, and the caret may have moved.
    Show();
}

void TextField::Hear(const InputEvent& event) {
    if (Focused() != this) return;
    if (const auto* text = std::get_if<TextInput>(&event)) Type(*text);
    // While an input method is composing, the keys are its own.
    if (const auto* key = std::get_if<KeyInput>(&event); key && key->down && composition.empty()) PressKey(key->key);
    if (const auto* pointer = std::get_if<PointerInput>(&event);
        pointer && pointer->phase == PointerInput::Phase::Down) {
        if (!GetRect().ScreenArea().Contains(pointer->position)) Blur();
    }
}

void TextField::Type(const TextInput& input) {
    composition = input.composing ? Printable(input.text) : U"";
    // While composing this replaces nothing by nothing, which redraws without signalling a change.
    Replace(caret, caret, input.composing ? "" : input.text);
}

void TextField::PressKey(engine::Key key) {
    using enum engine::Key;
    const size_t before = caret > 0 ? caret - 1 : 0;
    const size_t after = std::min(caret + 1, characters.size());
    switch (key) {
    case Backspace: return Replace(before, caret, "");
    case Delete: return Replace(caret, after, "");
    // An empty range without new text only moves the caret.
    case Left: return Replace(before, before, "");
    case Right: return Replace(after, after, "");
    case Home: return Replace(0, 0, "");
    case End: return Replace(characters.size(), characters.size(), "");
    case Escape: return Blur();
    // Blurs first, so that a handler may give the focus to this field again or to another.
    case Enter: Blur(); return submitted(Content());
    default: return;
    }
}

// Puts as much of the text as the limit allows in place of a range of characters, and the caret after it.
void TextField::Replace(size_t first, size_t end, std::string_view text) {
    const std::u32string old = characters;
    characters.erase(first, end - first);
    // Counted after the erasing, so what is replaced makes room: with a limit of 5 and five
    // characters, replacing two lets two in.
    const std::u32string added = Printable(text).substr(0, static_cast<size_t>(limit) - characters.size());
    characters.insert(first, added);
    caret = first + added.size();
    Show();
    // Comes last, so that handlers find the caret and the children up to date.
    if (characters != old) changed(Content());
}

size_t TextField::CaretNearest(Vec2 screenPoint) const {
    const auto& text = Self().Child("text").Require<Text>();
    const float x = text.GetRect().ScreenToLocal(screenPoint).x;
    // Moves on while the middle of the next character is left of the point. For a character from
    // 10 to 20, 14 gives the gap before it and 16 the one after.
    size_t gap = 0;
    while (gap < characters.size() && (GapX(text, gap) + GapX(text, gap + 1)) / 2 < x) ++gap;
    return gap;
}

void TextField::Show() {
    if (Self().IsDoomed()) return;
    auto& text = Self().Child("text").Require<Text>();
    // Works on a copy, so the composition never enters the content, though it does hide the
    // placeholder.
    text.SetContent(EncodeUtf8(std::u32string(characters).insert(caret, composition)));
    Self().Child("placeholder").SetActive(text.Content().empty());

    Object& mark = Self().Child("caret");
    const float x = text.Self().LocalPosition().x + GapX(text, caret + composition.size());
    mark.SetLocalPosition({x, mark.LocalPosition().y, 0});
    mark.SetActive(Focused() == this);
    framesSinceEdit = 0;
}

}  // namespace engine
