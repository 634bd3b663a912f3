// A drawing (SVG) or a photograph (PNG, JPEG). Loading reads only its measurements; pixels are made when something is
// drawn, at the size at which it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

namespace engine {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

// The margins of a picture that keep their size when its middle is stretched.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class Picture {
public:
    // The picture at an address such as "Assets/UI/UIAssets/Icon/coin.png", shared by all who ask for it.
    // Null, with an error in the log, if it is missing or malformed.
    static PictureRef Load(std::string_view address);

    // The same by the short name that templates use: "Icon/coin".
    static PictureRef Named(std::string_view name);

    // A downloaded PNG or JPEG. Null if the bytes are neither, or claim an absurd size.
    static PictureRef FromBytes(std::string bytes);

    // The native size, in canvas units.
    Vec2 Size() const { return size; }

    const Borders& Slices() const { return slices; }
    bool IsSliced() const { return slices.left + slices.top + slices.right + slices.bottom > 0; }

    // Whether more pixels than the native size bring more detail.
    bool IsDrawing() const { return isDrawing; }

    // Never shared with another picture, even after this one is gone.
    std::uint64_t Id() const { return id; }

    // The whole picture, stretched over that many pixels. Clear if the data turn out to be damaged.
    Bitmap Rasterize(int width, int height) const;

private:
    Picture(std::string name, std::string bytes);

    bool MeasureDrawing();
    bool MeasurePhotograph();

    std::string name;
    std::string bytes;
    std::uint64_t id;
    Vec2 size{0};
    Borders slices;
    bool isDrawing = false;
};

}  // namespace engine
