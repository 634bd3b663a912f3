// Sets a text in lines that fit a box: it wraps if it may, then shrinks, and at last is cut short with an ellipsis.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/font.h"
#include "engine/core/math.h"

namespace engine {

struct TextFormat {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    float size = 0;
    float lineSpacing = 1;  // as a share of the size
    float alignment = 0;    // of shorter lines: 0 left, 1 right
    bool wraps = false;
    Vec2 room{Unlimited};  // the height counts only for a text that wraps

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen{0};  // on the baseline, from the top left corner of the text, y upwards
};

class TextLayout {
public:
    // Any bytes will do. The face must outlive the layout.
    void Set(std::string_view text, const Typeface& face, const TextFormat& format);

    std::span<const PlacedGlyph> Glyphs() const { return placed; }
    Vec2 Extent() const { return extent; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    // The size after shrinking.
    float Size() const { return size; }

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Read(std::string_view text, const Typeface& face);
    void BreakLines(const TextFormat& format);
    std::size_t LineEnd(std::size_t first, float width) const;
    float Width(std::size_t first, std::size_t end) const;
    void Measure(const TextFormat& format);
    bool Fits(const TextFormat& format) const;
    void CutShort(const Typeface& face, const TextFormat& format);
    void Place(const TextFormat& format);

    std::u32string characters;
    std::vector<const Glyph*> glyphs;  // one for each character
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
    Vec2 extent{0};
    float size = 0;
};

}  // namespace engine
