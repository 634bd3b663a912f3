// Shows a text in its rectangle. A text that does not fit shrinks, after wrapping if it may.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_style.h"

namespace engine {

class Text final : public Graphic {
public:
    Text();

    // UTF-8. Bytes that are not show as replacement marks.
    const std::string& Content() const { return content; }
    void SetContent(std::string_view value);

    // Null leaves the font as it is. The style says which of its faces is used.
    void SetFont(FontRef value);

    float FontSize() const { return style.size; }
    void SetFontSize(float size);

    // The text as it is set, and the area that it takes in the object's coordinates.
    const TextLayout& Lines() const;
    Area TextArea() const;

    void Configure(Settings& settings) override;
    void OnCreate() override { Changed(); }
    void OnEnable() override { HugText(); }
    void OnResized() override { HugText(); }
    void Paint(Painter& painter) const override;

private:
    void Changed();
    void HugText();
    TextFormat Format() const;

    std::string content;
    TextStyle style;
    FontRef font;
    Vec2 alignment{0.5f};
    bool wraps = false;
    float maxWidth = TextFormat::Unlimited;  // while its rectangle hugs it

    // Set only when somebody needs it, which in a run without drawing is seldom.
    mutable TextLayout layout;
    mutable std::optional<TextFormat> layoutFormat;
};

}  // namespace engine
