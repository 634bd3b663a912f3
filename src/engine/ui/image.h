// Shows a picture in its rectangle, or a box of plain colour.
#pragma once

#include "engine/assets/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,  // by its nine slices, if it has them
        Inside,   // in proportion, and all of it shown
        Cover,    // in proportion, and cropped to the rectangle
    };

    // The way in which it fills as its fill amount rises.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise, Grow };

    // Without a picture it shows nothing.
    const PictureRef& GetPicture() const { return picture; }
    void SetPicture(PictureRef value);

    // Gives the rectangle the picture's own size.
    void SetNativeSize();

    float FillAmount() const { return amount; }
    void SetFillAmount(float value) { amount = glm::clamp(value, 0.0f, 1.0f); }

    void Configure(Settings& settings) override;
    void OnCreate() override { HugPicture(); }
    void Paint(Painter& painter) const override;

private:
    void HugPicture();
    void PaintSweep(Painter& painter, const Area& area) const;
    void PaintWhole(Painter& painter, const Area& area) const;

    PictureRef picture;
    bool isPlainColor = false;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Right;
    float amount = 1;
    float borderScale = 1;
    float cornerRadius = 0;
};

}  // namespace engine
