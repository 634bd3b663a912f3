/*
 * Caches rasterised pictures and glyphs under a key of source and size. On a miss, Add has Place
 * find room on a sheet, queues the pixels for upload and stores the patch. References to patches
 * survive later additions, but not a Tidy that answers true.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int SharedSheetPixels = Atlas::SharedSheetSide * Atlas::SharedSheetSide;

// Anything larger, such as a backdrop, has a sheet to itself.
constexpr int LargestSharedPixels = SharedSheetPixels / 16;

constexpr int ShelfStep = 8;

// Glyph sizes and spreads that differ by less than a step share their pixels.
constexpr float GlyphStepsPerPixel = 8;

// Sizes 12.1 and 12.15 both become 97 steps and share one bitmap.
int Steps(float pixels) { return static_cast<int>(std::lround(pixels * GlyphStepsPerPixel)); }

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t Prime = 1'000'003;
    std::size_t hash = key.source;
    for (const int part : key.variant) hash = hash * Prime + static_cast<std::size_t>(part);
    return hash;
}

const Patch& Atlas::OfPicture(const Picture& picture, IVec2 pixels) {
    // The -1 keeps a picture's key apart from those of glyphs whose spread is zero or more.
    const Key key{picture.Id(), {pixels.x, pixels.y, -1}};
    if (const Patch* patch = Find(key)) return *patch;
    return Add(key, picture.Rasterize(pixels.x, pixels.y));
}

const Patch& Atlas::OfGlyph(const Glyph& glyph, float size, float spread) {
    const Key key{reinterpret_cast<std::uintptr_t>(glyph.file),
                  {static_cast<int>(glyph.index), Steps(size), Steps(spread)}};
    if (const Patch* patch = Find(key)) return *patch;
    const GlyphBitmap drawn = glyph.file->Rasterize(glyph.index, size, spread);
    // The bitmap's top less its height gives the bottom edge, which is where a patch's offset
    // points.
    return Add(key, drawn.bitmap, {drawn.left, drawn.top - drawn.bitmap.height});
}

const Patch& Atlas::White() {
    if (const Patch* patch = Find({})) return *patch;
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, UINT8_MAX);
    return Add({}, white);
}

bool Atlas::Tidy() {
    // Measured at the first call with any sheets, and again after each clearing, because the new
    // atlas starts at zero.
    if (pixelsOfOneFrame == 0) pixelsOfOneFrame = PixelCount();
    // On a screen so large that one frame exceeds the budget, forgetting would only redo that frame for ever.
    if (PixelCount() <= std::max(budget * SharedSheetPixels, 2 * pixelsOfOneFrame)) return false;
    *this = Atlas(budget);
    return true;
}

std::size_t Atlas::PixelCount() const {
    std::size_t count = 0;
    for (const Sheet& sheet : sheets) count += static_cast<std::size_t>(sheet.size.x) * sheet.size.y;
    return count;
}

const Patch* Atlas::Find(const Key& key) const {
    const auto found = patches.find(key);
    return found == patches.end() ? nullptr : &found->second;
}

const Patch& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 offset) {
    const Upload& upload = uploads.emplace_back(Place(bitmap.Bordered()));
    const Vec2 sheetSize(sheets[upload.sheet].size);
    // The stored corner is that of the bordered bitmap; one pixel in, the picture itself begins.
    const Vec2 topLeft(upload.corner + 1);
    const Vec2 size(bitmap.width, bitmap.height);
    // Sheet rows run downwards, so the bottom left corner has the larger v: 10 by 20 pixels at
    // corner (0, 0) run from (1, 21) to (11, 1), over the sheet size.
    const Area uv{(topLeft + Vec2(0, size.y)) / sheetSize, (topLeft + Vec2(size.x, 0)) / sheetSize};
    return patches[key] = {upload.sheet, uv, size, offset};
}

Atlas::Upload Atlas::Place(Bitmap bitmap) {
    const IVec2 size{bitmap.width, bitmap.height};
    // The border counts: the shared limit is 262,144 pixels, so 512 by 512 just fits and 514 by
    // 514 gets its own sheet.
    const bool isShared = size.x * size.y <= LargestSharedPixels && std::max(size.x, size.y) <= SharedSheetSide;
    for (int sheet = 0;; ++sheet) {
        // A sheet added here always has room for this bitmap, which is what ends the loop.
        if (sheet == std::ssize(sheets)) sheets.push_back({isShared ? IVec2(SharedSheetSide) : size, {}});
        const bool suits = isShared || (sheets[sheet].size == size && sheets[sheet].shelves.empty());
        if (!suits) continue;
        if (const auto corner = sheets[sheet].Reserve(size)) return {sheet, *corner, std::move(bitmap)};
    }
}

std::optional<IVec2> Atlas::Sheet::Reserve(IVec2 needed) {
    const int height = std::min((needed.y + ShelfStep - 1) / ShelfStep * ShelfStep, size.y);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A height of 13 rounds to 16 and accepts shelves from 13 to 24 high, so low things do not
        // waste tall shelves.
        const bool isSnug = candidate.height >= needed.y && 2 * candidate.height <= 3 * height;
        return isSnug && candidate.used + needed.x <= size.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        // Shelves are stacked without gaps, so a new one needs its full height below the last.
        if (top + std::max(height, needed.y) > size.y || needed.x > size.x) return std::nullopt;
        shelf = shelves.insert(shelf, {top, height});
    }
    shelf->used += needed.x;
    // The width has already been added, so taking it off gives the left edge.
    return IVec2(shelf->used - needed.x, shelf->top);
}

}  // namespace engine
