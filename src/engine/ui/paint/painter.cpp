/*
 * Fits pictures, glyphs and plain colors to the pixels of the screen and hands them to the draw
 * list as polygons. The painting methods end in PaintQuad, which has Outline cut the area by the
 * current masks and then maps the screen back to the texture. Plane, tint and number of cuts sit
 * together in `state`, so that a Scope can restore them by a plain copy. Begin has to come before
 * anything is painted in a frame, since it sets the plane and the density that the rest is
 * measured by.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/platform/screen.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// What is shown enlarged is rasterised in a few steps of size, so that a tween of its scale does not make new pixels
// in every frame. A slight enlargement passes with the pixels there are.
constexpr float DensityStep = 1.3f;
constexpr float UnnoticedEnlargement = 1.04f;
// Five steps of 1.3 reach about 3.7 times the resting density; beyond that the pixels are
// stretched.
constexpr int MostDensitySteps = 5;

constexpr float LargestPictureSide = 4000;
// Of a picture that is larger still, most is off the screen.
constexpr float MostScreensAcross = 2;
constexpr float LargestGlyphSize = 400;
constexpr float Exactly = 0.001f;

// A round corner is made of this many straight pieces for each square root of its radius in pixels.
constexpr float CornerPieces = 1.2f;
constexpr float MostCornerPieces = 64;

// A drawing may get more pixels than its own size, up to twice the longer side of the screen: 3840
// for 1920 by 1080. Any other picture is held to the pixels it has.
IVec2 PixelsFor(const Picture& picture, Vec2 wanted) {
    const auto screenSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    const Vec2 most = picture.IsDrawing() ? Vec2(MostScreensAcross * screenSide) : picture.Size();
    return glm::clamp(glm::round(wanted), Vec2(1), glm::min(most, LargestPictureSide));
}

// Each share is clamped before alpha is multiplied in, so no channel exceeds the alpha byte. White
// at half alpha gives 127.5, rounded to 128, in all four.
DrawList::Rgba Premultiplied(Color color, Color tint) {
    const float alpha = std::clamp(color.a * tint.a, 0.0f, 1.0f);
    const auto byte = [alpha](float share) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * alpha * UINT8_MAX));
    };
    return {byte(color.r * tint.r), byte(color.g * tint.g), byte(color.b * tint.b), byte(1)};
}

// The four lines that part a picture into nine: across and up at once.
std::array<Vec2, 4> SliceLines(const Area& area, Vec2 lowBorder, Vec2 highBorder) {
    return {area.min, area.min + lowBorder, area.max - highBorder, area.max};
}

Area Slice(const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

// The fresh state has no tint and a cut count of 0, so whatever is still in `cuts` from before no
// longer applies.
void Painter::Begin(Vec2 origin, float pixelsPerUnit) {
    state = {.toScreen = PlaneMap::Upright(origin, Vec2(pixelsPerUnit))};
    restingDensity = pixelsPerUnit;
}

void Painter::Tint(Color color) {
    state.tint = {state.tint.r * color.r, state.tint.g * color.g, state.tint.b * color.b, state.tint.a * color.a};
}

// A Scope puts back the count but not the vector, so entries past the count are leftovers and must
// go before the new one is added. With three stored and a count of 1, the vector shrinks to one
// and the new cut becomes the second. Cuts are stored on the screen, so a later Enter does not
// move them.
void Painter::Keep(const Cut& cut) {
    cuts.resize(state.cutCount++);
    cuts.push_back(cut.Mapped(state.toScreen));
}

// Cuts with one straight line for each direction around the area. Without a radius there is one to
// a corner, at 0, 90, 180 and 270 degrees, which are the four sides. A radius of 16 pixels gives 1
// + 4 pieces to a corner, so 20 cuts. The radius is held to half the shorter side, so that the
// corners do not overlap.
void Painter::KeepInside(const Area& area, float cornerRadius) {
    const Vec2 halfSize = area.Size() / 2.0f;
    const float radius = std::max(std::min({cornerRadius, halfSize.x, halfSize.y}), 0.0f);
    const int perCorner =
        1 + static_cast<int>(std::fmin(CornerPieces * std::sqrt(radius * Density()), MostCornerPieces));
    for (int i = 0; i < 4 * perCorner; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(perCorner);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        // The signs of the direction choose the corner, so the cuts of one quarter share a centre.
        const Vec2 cornerCenter = area.Center() + glm::sign(outward) * (halfSize - radius);
        Keep({.point = cornerCenter + outward * radius, .inward = -outward, .soft = radius > 0});
    }
}

void Painter::PaintColor(const Area& area, Color color) {
    // Both ends of the uv area are the same point, so the whole quad reads the middle of the white
    // patch. As that lies on a sheet of the atlas, plain color can share a batch with pictures.
    const Patch& white = atlas.White();
    PaintQuad(area, {white.sheet}, {white.uv.Center(), white.uv.Center()}, color);
}

void Painter::PaintPicture(const Picture& picture, const Area& area, Color color) {
    // Asked before the atlas is, so that a picture that is masked away is not requested from it.
    if (!Outline(area)) return;
    const float density = Density();
    const Patch& patch = atlas.OfPicture(picture, PixelsFor(picture, area.Size() * density));
    PaintQuad(Snapped(area, density), {patch.sheet}, patch.uv, color);
}

void Painter::PaintSliced(const Picture& picture, const Area& area, float borderScale, Color color) {
    if (!Outline(area)) return;
    const float density = Density();
    // The borders keep their scale while the middle stretches, so the pixels follow from the
    // border scale and not from the area.
    const Patch& patch = atlas.OfPicture(picture, PixelsFor(picture, picture.Size() * borderScale * density));
    const Borders& slices = picture.Slices();
    // Shares of the patch, rounded so that the lines fall between its pixels: a border of 7 in a
    // picture 100 wide, on a patch of 130 pixels, comes to 9.1 and so to 9 / 130.
    const Vec2 low = glm::round(Vec2(slices.left, slices.bottom) * patch.size / picture.Size()) / patch.size;
    const Vec2 high = glm::round(Vec2(slices.right, slices.top) * patch.size / picture.Size()) / patch.size;

    // Borders that do not fit are squeezed.
    const Area whole = Snapped(area, density);
    const Vec2 unstretched = picture.IsDrawing() ? patch.size / density : picture.Size() * borderScale;
    // The size that the border shares are taken of. If the borders make up half of the picture and
    // the area is 10 wide, it is at most 20, and they just meet. The lower bound on the divisor
    // covers pictures without borders.
    const Vec2 size = glm::min(unstretched, whole.Size() / glm::max(low + high, Exactly));

    const auto lines = SliceLines(whole, low * size, high * size);
    const auto uvLines = SliceLines(patch.uv, low * patch.uv.Size(), high * patch.uv.Size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            PaintQuad(Slice(lines, column, row), {patch.sheet}, Slice(uvLines, column, row), color);
        }
    }
}

void Painter::PaintTarget(const RenderTarget& target, const Area& area, Color color) {
    PaintQuad(area, {.target = &target}, {Vec2(0), Vec2(1)}, color);
}

void Painter::PaintGlyphs(const TextLayout& layout, Vec2 topLeft, float spread, Color color) {
    const float size = layout.Size();
    // The box is a font size larger on each side than the layout, as glyphs may reach past its
    // extent.
    if (!Outline({topLeft - Vec2(size, layout.Extent().y + size), topLeft + Vec2(layout.Extent().x + size, size)}))
        return;
    // Holds large text to 400 pixels: size 100 at density 6 is made at density 4. Offsets and
    // sizes are divided by the same density below, so the text keeps its size and only loses
    // sharpness.
    const float density = std::min(Density(), LargestGlyphSize / size);
    for (const auto& [glyph, pen] : layout.Glyphs()) {
        const Patch& patch = atlas.OfGlyph(*glyph, size * density, spread * density);
        const Vec2 corner = topLeft + pen + patch.offset / density;
        PaintQuad(Snapped({corner, corner + patch.size / density}, density), {patch.sheet}, patch.uv, color);
    }
}

// The pixels to the unit at which to rasterise.
float Painter::Density() const {
    // The longer axis decides, so an uneven scale is sharp in both directions. With a resting
    // density of 1 and 1.5 shown, the steps go 1, 1.3, 1.69 and stop there. It does not fall below
    // the resting density when things shrink.
    const float shown = std::max(glm::length(state.toScreen.x), glm::length(state.toScreen.y));
    float density = restingDensity;
    for (int step = 0; step < MostDensitySteps && shown > density * UnnoticedEnlargement; ++step)
        density *= DensityStep;
    return density;
}

// True only if the plane is upright, not mirrored, and scaled by just this density; a turn or a
// running tween of the scale fails it.
bool Painter::IsPixelForPixel(float density) const {
    const Vec2 error = glm::abs(state.toScreen.x - Vec2(density, 0)) + glm::abs(state.toScreen.y - Vec2(0, density));
    return error.x + error.y < Exactly;
}

// Moved onto whole pixels where that spares it being filtered.
Area Painter::Snapped(const Area& area, float density) const {
    if (!IsPixelForPixel(density)) return area;
    const Vec2 onScreen = state.toScreen(area.min);
    // Rounds to the nearest pixel, with a little extra so that a corner lying on a half does not
    // flicker between two pixels through float error: 10.4996 goes to 11, as 10.5 does.
    const Vec2 corner = area.min + (glm::floor(onScreen + (0.5f + Exactly)) - onScreen) / density;
    // The size is rounded apart from the position, so equal areas get equally many pixels wherever
    // they lie, and at least one.
    return {corner, corner + glm::max(glm::round(area.Size() * density), 1.0f) / density};
}

// Leaves in `polygon` what the cuts let through of the area, and tells whether there is any.
bool Painter::Outline(const Area& area) {
    if (area.IsEmpty()) return false;
    polygon.Reset(area, state.toScreen);
    for (std::size_t i = 0; i < state.cutCount && !polygon.IsEmpty(); ++i) polygon.Apply(cuts[i]);
    return !polygon.IsEmpty();
}

void Painter::PaintQuad(const Area& area, DrawList::Source source, const Area& uv, Color color) {
    // Outline runs again even if the caller has just asked it, because the area may have been
    // snapped or sliced since and `polygon` holds only the last result.
    if (color.a <= 0 || !Outline(area)) return;
    // Goes through shares of the area, from 0 to 1: the screen point is taken back to its share,
    // and the share on to the texture. Cut corners thus get the right uv without any clipping of
    // their own.
    const PlaneMap shareToScreen = state.toScreen * PlaneMap::Upright(area.min, area.Size());
    const PlaneMap shareToUv = PlaneMap::Upright(uv.min, uv.Size());
    list.Add(polygon, source, shareToUv * shareToScreen.Inverse(), Premultiplied(color, state.tint));
}

}  // namespace engine
