/*
 * Opens the font files known to the build through FreeType and turns their glyphs into white
 * bitmaps. Installed hands out one lasting FontFile per table entry, and the other methods work on
 * its open face. Rasterize sets the size, loads the outline, thickens it if asked and renders it;
 * it sets the size every time because the face is shared between callers.
 */
#include "engine/assets/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/error.h"

namespace engine {
namespace {

struct InstalledFont {
    std::string_view family;
    const char* path;
    FT_Long faceIndex;
};

constexpr FT_Long SimplifiedChineseFace = 2;
constexpr std::array InstalledFonts{
    InstalledFont{"Smiley Sans", RAVLO_FONT_SMILEY_SANS, 0},
    InstalledFont{"Noto Sans CJK Bold", RAVLO_FONT_NOTO_SANS_CJK_BOLD, SimplifiedChineseFace},
};

FT_Library Library() {
    static FT_Library library = nullptr;
    if (library == nullptr) FT_Init_FreeType(&library);
    return library;
}

// FreeType measures in 26.6 fixed point, so 1.5 pixels become 96.
FT_F26Dot6 SixtyFourths(float pixels) { return std::lround(pixels * 64); }

void Spread(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, SixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border and frees the old one. If no stroker could be made,
    // the glyph keeps its plain outline.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Whitened(const FT_BitmapGlyphRec& glyph) {
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    // The margin moves the corner one pixel left and up: a 10 by 12 glyph gives a 12 by 14 bitmap.
    // Writing the coverage to all channels makes white with premultiplied alpha.
    GlyphBitmap result{.bitmap = {width + 2, height + 2}, .left = glyph.left - 1, .top = glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            std::fill_n(result.bitmap.At(x + 1, y + 1), Bitmap::Channels, coverage);
        }
    }
    return result;
}

}  // namespace

// Opens a file on first request and keeps it in a static slot, so the reference stays valid. A
// file that fails to open leaves its slot empty: this call throws, and the next one tries again.
const FontFile& FontFile::Installed(std::string_view family) {
    static std::array<std::optional<FontFile>, InstalledFonts.size()> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const InstalledFont& font = InstalledFonts[i];
        if (font.family != family) continue;
        FT_Face face = nullptr;
        if (!files[i] && FT_New_Face(Library(), font.path, font.faceIndex, &face) == 0) files[i] = FontFile(face);
        if (files[i]) return *files[i];
    }
    throw Error("the font \"{}\" is not installed", family);
}

std::uint32_t FontFile::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(face, character); }

float FontFile::Advance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 in a font of 1000 units per em gives 0.5.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

GlyphBitmap FontFile::Rasterize(std::uint32_t glyph, float size, float spread) const {
    // At 72 points per inch a point is exactly one pixel, so the size can be passed as points.
    constexpr FT_UInt PointsPerInch = 72;
    GlyphBitmap result{.bitmap = {1, 1}};
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, SixtyFourths(size), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return result;
    }
    if (spread > 0) Spread(shape, spread);
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        result = Whitened(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // By now this is the bitmap, or still the outline if rendering failed; either way it is ours
    // to free.
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace engine
