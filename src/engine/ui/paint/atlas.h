// Keeps rasterised pictures and glyphs, packed on a few sheets so that a page is drawn from one or two textures.
// It knows nothing of the graphics card: whoever draws takes the new pixels from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/font.h"
#include "engine/assets/picture.h"
#include "engine/ui/geometry.h"

namespace engine {

// Where something lies on a sheet.
struct Patch {
    int sheet = 0;
    Area uv;         // of the bottom left and the top right corner
    Vec2 size{0};    // in pixels
    Vec2 offset{0};  // of a glyph: from the pen to the bottom left corner, in pixels
};

class Atlas {
public:
    struct Upload {
        int sheet = 0;
        IVec2 corner{0};
        Bitmap bitmap;
    };

    static constexpr int SharedSheetSide = 2048;

    // The budget is in shared sheets; large pictures count against it by their area.
    explicit Atlas(std::size_t budget = 6) : budget(budget) {}

    const Patch& OfPicture(const Picture& picture, IVec2 pixels);
    const Patch& OfGlyph(const Glyph& glyph, float size, float spread);
    const Patch& White();

    // Call between frames. Once too much has piled up it forgets every patch and sheet, and answers true.
    bool Tidy();

    std::size_t PatchCount() const { return patches.size(); }
    std::size_t SheetCount() const { return sheets.size(); }
    IVec2 SheetSize(std::size_t sheet) const { return sheets[sheet].size; }

    // What has been added since the last call.
    std::vector<Upload> TakeUploads() { return std::move(uploads); }

private:
    struct Key {
        std::uint64_t source = 0;
        std::array<int, 3> variant{};

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // A row of things of about one height, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Sheet {
        IVec2 size{0};
        std::vector<Shelf> shelves;

        std::optional<IVec2> Reserve(IVec2 needed);
    };

    const Patch* Find(const Key& key) const;
    const Patch& Add(const Key& key, const Bitmap& bitmap, Vec2 offset = Vec2(0));
    Upload Place(Bitmap bitmap);
    std::size_t PixelCount() const;

    std::size_t budget;
    std::unordered_map<Key, Patch, KeyHash> patches;
    std::vector<Sheet> sheets;
    std::vector<Upload> uploads;
    std::size_t pixelsOfOneFrame = 0;  // what the first frame after starting afresh needed
};

}  // namespace engine
