// One installed font file: the characters it has, how wide they are, and their pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/bitmap.h"

struct FT_FaceRec_;  // NOLINT(bugprone-reserved-identifier, readability-identifier-naming)

namespace engine {

// A glyph in white. `left` and `top` lead from the pen to the bitmap's top left corner, y upwards.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

class FontFile {
public:
    // The file of a family that the build found, open for the rest of the run. Throws if there is none.
    static const FontFile& Installed(std::string_view family);

    // 0, the font's "missing" box, for a character that it lacks.
    std::uint32_t GlyphIndex(char32_t character) const;

    // How far the pen moves, as a share of the text size.
    float Advance(std::uint32_t glyph) const;

    // The glyph at a text size, grown on every side by `spread`; both in pixels. It has a clear margin of one pixel.
    GlyphBitmap Rasterize(std::uint32_t glyph, float size, float spread) const;

private:
    explicit FontFile(FT_FaceRec_* face) : face(face) {}

    FT_FaceRec_* face;
};

}  // namespace engine
