#include "engine/render/surface.h"

#include <deque>

#include "engine/core/curve.h"
#include "engine/core/lasting.h"

namespace engine {
namespace {

void Tone(Bitmap& bitmap, const std::vector<Color>& tones) {
    for (std::size_t start = 0; start < bitmap.pixels.size(); start += Bitmap::Channels) {
        std::uint8_t* pixel = &bitmap.pixels[start];
        const float alpha = pixel[3];
        if (alpha == 0) continue;
        const Vec4 tone = Along(tones, static_cast<float>(pixel[0]) / alpha).ToVec4() * alpha;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::lround(tone[channel]));
    }
}

}  // namespace

const Surface* Surface::Find(std::string_view pictureName, const std::vector<Color>& tones, bool repeats) {
    auto& surfaces = Lasting<std::deque<Surface>>();
    PictureRef picture = Picture::Named(pictureName);
    if (!picture) return nullptr;
    for (const Surface& known : surfaces) {
        if (known.picture == picture && known.tones == tones && known.repeats == repeats) return &known;
    }
    surfaces.push_back({std::move(picture), tones, repeats, static_cast<int>(surfaces.size())});
    return &surfaces.back();
}

Bitmap Surface::Paint() const {
    const IVec2 size = glm::ceil(picture->Size());
    Bitmap bitmap = picture->Rasterize(size.x, size.y);
    if (!tones.empty()) Tone(bitmap, tones);
    return bitmap;
}

}  // namespace engine
