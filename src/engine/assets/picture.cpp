/*
 * Recognizes a picture by its bytes, measures it and later turns it into pixels. Load tries the
 * photograph formats first and then SVG, while FromBytes takes photographs only. Both keep the
 * encoded bytes, which Rasterize decodes anew at each call.
 */
#include "engine/assets/picture.h"

#include "engine/assets/assets.h"
#include "engine/assets/picture_formats.h"
#include "engine/assets/shared_asset.h"

namespace engine {
namespace {

// A few bytes can claim gigabytes of pixels.
constexpr float LargestSide = 4096;

// NaN fails these comparisons too, as does the zero size that stands for an unreadable header.
bool IsSensible(Vec2 size) { return size.x >= 1 && size.y >= 1 && size.x <= LargestSide && size.y <= LargestSide; }

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Picture::Picture(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)), id(NextId()) {}

PictureRef Picture::Load(std::string_view address) {
    return SharedAsset<Picture>(address, [address] {
        Picture picture(std::string(address), Assets::Read(address));
        if (picture.MeasurePhotograph()) return picture;
        if (picture.MeasureDrawing()) {
            if (!SvgIsWhole(picture.bytes)) throw Error("{}: the SVG file is cut short", address);
            return picture;
        }
        throw Error("{}: not a PNG, JPEG or SVG file with a sensible width and height", address);
    });
}

PictureRef Picture::Named(std::string_view name) { return Load(fmt::format("Assets/UI/UIAssets/{}.png", name)); }

PictureRef Picture::FromBytes(std::string bytes) {
    Picture picture("", std::move(bytes));
    // Whoever downloaded it wants to know now whether it is any good.
    if (!picture.MeasurePhotograph() || !DecodePicture(picture.bytes)) return nullptr;
    // make_shared cannot reach the private constructor, so the finished picture is moved in and
    // keeps its id.
    return std::make_shared<Picture>(std::move(picture));
}

bool Picture::MeasurePhotograph() {
    size = PhotographSize(bytes).value_or(Vec2(0));
    return IsSensible(size);
}

bool Picture::MeasureDrawing() {
    const auto width = SvgRootNumbers(bytes, "width");
    const auto height = SvgRootNumbers(bytes, "height");
    if (width.empty() || height.empty()) return false;
    // Only the first number counts, so "24px" measures 24.
    size = {width.front(), height.front()};
    // The order is left, top, right, bottom. Any other count of numbers leaves the picture
    // unsliced.
    if (const auto sides = SvgRootNumbers(bytes, "data-slice"); sides.size() == 4) {
        slices = {sides[0], sides[1], sides[2], sides[3]};
    }
    isDrawing = true;
    return IsSensible(size);
}

// A drawing is rendered directly at the requested size, whereas a photograph is decoded at its own
// size and then resized. If decoding fails, the caller still gets a bitmap of the requested size.
Bitmap Picture::Rasterize(int width, int height) const {
    auto bitmap = isDrawing ? DrawSvg(bytes, size, {width, height}) : DecodePicture(bytes);
    if (!bitmap) {
        Log::Error("{}: the picture cannot be decoded", name);
        return {width, height};
    }
    return bitmap->width == width && bitmap->height == height ? std::move(*bitmap) : bitmap->Resized(width, height);
}

}  // namespace engine
