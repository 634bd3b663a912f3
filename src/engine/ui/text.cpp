/*
 * Keeps a content, a style and a font, and draws them from a layout that is made on demand. The
 * setters go through Changed, which discards the layout's format and fits a hugging rectangle
 * anew. A resized rectangle needs no such notice, because Lines compares the format it was set
 * with to the present one.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_settings.h"

namespace engine {
namespace {

constexpr std::string_view DefaultStyle = "label";

}  // namespace

Text::Text() : style(TextStyle::Named(DefaultStyle)), font(Font::Named(style.font)) {
    SetColor(style.color);
    SetSolid(false);
}

void Text::Configure(Settings& settings) {
    if (std::string name; settings.Read("style", name)) style = TextStyle::Named(name);
    // The named style is copied whole first, so that settings beside it can override single
    // values.
    style.Read(settings);
    font = Font::Named(style.font);
    SetColor(style.color);
    Graphic::Configure(settings);

    // A formula may well give a number.
    const Json& text = settings.Take("text");
    content = text.IsNumber() ? text.Dump() : settings.Get("text", content);
    ReadPlace(settings, "align", alignment);
    settings.Read("wrap", wraps);
    settings.Read("maxWidth", maxWidth);
}

void Text::SetContent(std::string_view value) {
    if (value == content) return;
    content = value;
    Changed();
}

void Text::SetFont(FontRef value) {
    if (!value || value == font) return;
    font = std::move(value);
    Changed();
}

void Text::SetFontSize(float size) {
    // The same lower bound that TextStyle::Read demands.
    style.size = std::max(size, 1.0f);
    Changed();
}

void Text::Changed() {
    layoutFormat.reset();
    HugText();
}

void Text::HugText() {
    Rect& rect = GetRect();
    if (rect.Hugs(0) || (rect.Hugs(1) && wraps)) {
        rect.Hug(Lines().Extent());
    } else if (rect.Hugs(1)) {
        // Only the height is wanted and nothing wraps, so counting breaks avoids setting the text.
        // Size 20, spacing 1.2 and one break give 44.
        const auto breaks = static_cast<float>(std::ranges::count(content, '\n'));
        rect.Hug({0, style.size * (1 + style.lineSpacing * breaks)});
    }
}

TextFormat Text::Format() const {
    const Rect& rect = GetRect();
    // A side that hugs the text cannot limit it as well, since its length comes from the text.
    const Vec2 room{rect.Hugs(0) ? maxWidth : rect.Width(), rect.Hugs(1) ? TextFormat::Unlimited : rect.Height()};
    return {style.size, style.lineSpacing, alignment.x, wraps, room};
}

const TextLayout& Text::Lines() const {
    const TextFormat format = Format();
    // The format holds neither content nor font, so a change of either must reset layoutFormat or
    // the old lines stay.
    if (font && layoutFormat != format) layout.Set(content, font->Face(style.face), format);
    layoutFormat = format;
    return layout;
}

Area Text::TextArea() const {
    const Vec2 extent = Lines().Extent();
    // Lays the text's own point at that share on the same point of the rectangle.
    const Vec2 corner = GetRect().LocalArea().At(alignment) - extent * alignment;
    return {corner, corner + extent};
}

void Text::Paint(Painter& painter) const {
    if (content.empty() || !font) return;
    const TextLayout& lines = Lines();
    const Vec2 topLeft = TextArea().At({0, 1});
    const float weight = font->Face(style.face).Weight() * lines.Size();
    // Uses the size after shrinking, so outline and shadow shrink along with the text.
    const float rim = weight + style.outline * lines.Size();
    const Color rimColor = style.outlineColor.WithAlpha(style.outlineColor.a * GetColor().a);

    if (style.shadow > 0) painter.PaintGlyphs(lines, topLeft - Vec2(0, style.shadow * lines.Size()), rim, rimColor);
    if (style.outline > 0) painter.PaintGlyphs(lines, topLeft, rim, rimColor);
    painter.PaintGlyphs(lines, topLeft, weight, GetColor());
}

}  // namespace engine
