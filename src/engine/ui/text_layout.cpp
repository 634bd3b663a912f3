/*
 * Turns text into glyphs, breaks them into lines and places them, in that order. Characters and
 * glyphs run in parallel, and a line is a range of indexes into both. Set breaks the lines again
 * at each smaller size until they fit or the smallest size is reached, and only then cuts. Placing
 * comes last because it needs the final size, lines and extent.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr float SmallestShare = 0.55f;
constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.01f;

// Chinese characters and digits have their middle this far above the baseline, as a share of the size.
constexpr float MiddleHeight = 0.38f;

constexpr char32_t FirstWideCharacter = 0x2E80;
constexpr std::u32string_view NeverFirst = U"，。、；：！？）》」』】”’…％,.;:!?)]%";
constexpr std::u32string_view NeverLast = U"（《「『【“‘([";

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break before a space keeps spaces at the end of a line, where BreakLines trims them.
    if (after == ' ' || IsAmong(after, NeverFirst) || IsAmong(before, NeverLast)) return false;
    return before == ' ' || before == '-' || before >= FirstWideCharacter || after >= FirstWideCharacter;
}

}  // namespace

void TextLayout::Set(std::string_view text, const Typeface& face, const TextFormat& format) {
    Read(text, face);
    const float smallest = format.size * SmallestShare;
    size = format.size;
    BreakLines(format);
    while (!Fits(format) && size > smallest) {
        // From 40 this tries 38, then 36.1 and so on, and ends at exactly 22.
        size = std::max(size * ShrinkStep, smallest);
        BreakLines(format);
    }
    if (!Fits(format)) CutShort(face, format);
    Place(format);
}

void TextLayout::Read(std::string_view text, const Typeface& face) {
    characters.clear();
    glyphs.clear();
    while (!text.empty()) {
        char32_t character = TakeCharacter(text);
        if (character == '\t') character = ' ';
        if (character < ' ' && character != '\n') continue;
        characters += character;
        // A line break gets a glyph as well, though no line includes it, to keep the indexes in
        // step.
        glyphs.push_back(&face.Find(character));
    }
}

void TextLayout::BreakLines(const TextFormat& format) {
    lines.clear();
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t next = LineEnd(first, format.wraps ? format.room.x : TextFormat::Unlimited);
        std::size_t end = next;
        while (format.wraps && end > first && characters[end - 1] == ' ') --end;
        lines.push_back({first, end, Width(first, end)});
        // Skips the line break itself. Two in a row give an empty line, but one at the very end
        // adds none. LineEnd returns first itself only at a line break, so the loop always
        // advances.
        first = next < characters.size() && characters[next] == '\n' ? next + 1 : next;
    }
    Measure(format);
}

// A word that is longer than the line is broken wherever the line ends.
std::size_t TextLayout::LineEnd(std::size_t first, float width) const {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t i = first; i < characters.size(); ++i) {
        if (characters[i] == '\n') return i;
        if (i > first && MayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
        pen += glyphs[i]->advance * size;
        // Spaces may hang over the edge. With advances of 10 and a width of 50, "ab cdef"
        // overflows at "e" and goes back to the break before "c".
        if (pen > width + Tolerance && i > first && characters[i] != ' ') return lastBreak > first ? lastBreak : i;
    }
    return characters.size();
}

float TextLayout::Width(std::size_t first, std::size_t end) const {
    float width = 0;
    for (std::size_t i = first; i < end; ++i) width += glyphs[i]->advance * size;
    return width;
}

void TextLayout::Measure(const TextFormat& format) {
    // An empty text is still one line high. Three lines of size 20 with spacing 1.5 take 80.
    extent = {0, size * (1 + format.lineSpacing * static_cast<float>(std::max(LineCount() - 1, 0)))};
    for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
}

bool TextLayout::Fits(const TextFormat& format) const {
    // A single line is not shrunk for its height, as fewer lines could not help it.
    const bool isTooTall = format.wraps && LineCount() > 1 && extent.y > format.room.y + Tolerance;
    return !isTooTall && extent.x <= format.room.x + Tolerance;
}

void TextLayout::CutShort(const Typeface& face, const TextFormat& format) {
    // Measure solved for the number of lines: room for 70 at size 20 and spacing 1.25 gives 3.
    const float roomForLines =
        format.wraps ? 1 + (format.room.y / size - 1) / format.lineSpacing : TextFormat::Unlimited;
    const bool losesLines = roomForLines < static_cast<float>(lines.size());
    if (losesLines) lines.resize(static_cast<std::size_t>(std::max(roomForLines, 1.0f)));

    const Glyph& ellipsis = face.Find(U'…');
    for (Line& line : lines) {
        // The last line that is left gets an ellipsis even if it fits, to show that more followed.
        const bool isCut = line.width > format.room.x + Tolerance || (losesLines && &line == &lines.back());
        if (!isCut || line.end == line.first) continue;
        line.width += ellipsis.advance * size;
        // Takes off at least one character, because the ellipsis goes into the slot of the last
        // one removed. That way the ranges of the other lines stay valid.
        do {
            line.width -= glyphs[--line.end]->advance * size;
        } while (line.end > line.first && line.width > format.room.x);
        glyphs[line.end++] = &ellipsis;
    }
    Measure(format);
}

void TextLayout::Place(const TextFormat& format) {
    placed.clear();
    // Puts the middle of the characters half a size below the top: at size 100 the baseline is at
    // -88.
    float baseline = -size * (0.5f + MiddleHeight);
    for (const Line& line : lines) {
        // A line of 60 in an extent of 100 starts at 20 when centred.
        float pen = (extent.x - line.width) * format.alignment;
        for (std::size_t i = line.first; i < line.end; ++i) {
            placed.push_back({glyphs[i], {pen, baseline}});
            pen += glyphs[i]->advance * size;
        }
        baseline -= size * format.lineSpacing;
    }
}

}  // namespace engine
