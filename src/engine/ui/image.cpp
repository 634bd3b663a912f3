/*
 * Paints a picture or a plain box in the element's rectangle, cut down to the fill amount. Paint
 * sets up the cut for the kind of fill, and PaintWhole then draws as if the image were full, so
 * fit, slices and corners are handled in one place. Straight and swept fills crop the finished
 * image, while Grow narrows the area before it is drawn.
 */
#include "engine/ui/image.h"

#include "engine/core/settings.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// Keeps the part that a straight fill has reached.
Cut StraightFill(Image::Fill fill, const Area& area, float amount) {
    using enum Image::Fill;
    const Vec2 direction = fill == Right ? Vec2(1, 0) : fill == Left ? Vec2(-1, 0) : Vec2(0, fill == Up ? 1 : -1);
    // Filling right by 0.25 in an area from -100 to 100 puts the edge at x = -50, and the inward
    // side faces left, keeping -100 to -50.
    return {.point = area.Center() + direction * area.Size() * (amount - 0.5f), .inward = -direction};
}

}  // namespace

void Image::Configure(Settings& settings) {
    Graphic::Configure(settings);
    const auto name = settings.Get<std::string>("picture", "");
    if (!name.empty()) picture = Picture::Named(name);
    // A colour given without a picture makes a plain box; with neither, Paint draws nothing.
    isPlainColor = name.empty() && !settings.Take("color").IsNull();

    settings.Read("fit", fit, {{"stretch", Fit::Stretch}, {"inside", Fit::Inside}, {"cover", Fit::Cover}});
    settings.Read("fill", fill,
                  {{"right", Fill::Right},
                   {"left", Fill::Left},
                   {"up", Fill::Up},
                   {"down", Fill::Down},
                   {"clockwise", Fill::Clockwise},
                   {"anticlockwise", Fill::Anticlockwise},
                   {"grow", Fill::Grow}});
    SetFillAmount(settings.Get("amount", amount));
    settings.Read("border", borderScale);
    settings.Read("radius", cornerRadius);
}

void Image::SetPicture(PictureRef value) {
    picture = std::move(value);
    // From here on a null picture means an invisible image, even if it began as a plain box.
    isPlainColor = false;
    HugPicture();
}

void Image::SetNativeSize() {
    if (picture) GetRect().SetSize(picture->Size());
}

// Given only one of its sides, a picture keeps its proportions; one with slices keeps its other side.
void Image::HugPicture() {
    Rect& rect = GetRect();
    if (!picture) return;
    // The side that does not hug sets the factor: a 200 by 100 picture given a width of 300 scales
    // by 1.5 and hugs at 300 by 150.
    const int given = rect.Hugs(0) ? 1 : 0;
    const bool scales = !rect.Hugs(given) && !picture->IsSliced();
    rect.Hug(picture->Size() * (scales ? rect.Size()[given] / picture->Size()[given] : borderScale));
}

void Image::Paint(Painter& painter) const {
    if (amount <= 0 || (!picture && !isPlainColor)) return;
    const Painter::Scope scope(painter);
    Area area = GetRect().LocalArea();
    if (amount < 1) {
        if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return PaintSweep(painter, area);
        if (fill == Fill::Grow) {
            area.max.x = area.At(Vec2(amount)).x;
        } else {
            painter.Keep(StraightFill(fill, area, amount));
        }
    }
    PaintWhole(painter, area);
}

// A sweep from twelve o'clock is painted half by half, because only a wedge of up to half a turn is convex.
void Image::PaintSweep(Painter& painter, const Area& area) const {
    const float sense = fill == Fill::Clockwise ? 1 : -1;
    const float angle = glm::radians(360 * amount);
    const bool isPastHalf = amount > 0.5f;
    // Past half, the first half is painted whole in a scope of its own, because its cut and the
    // opposite one below would together leave nothing.
    if (isPastHalf) {
        const Painter::Scope scope(painter);
        painter.Keep({.point = area.Center(), .inward = {sense, 0}});
        PaintWhole(painter, area);
    }
    painter.Keep({.point = area.Center(), .inward = {isPastHalf ? -sense : sense, 0}});
    // Clockwise at 0.75 the angle is 270 degrees and inward is (0, -1), which keeps the lower
    // quarter of the left half.
    painter.Keep({.point = area.Center(), .inward = {-sense * std::cos(angle), std::sin(angle)}, .soft = true});
    PaintWhole(painter, area);
}

void Image::PaintWhole(Painter& painter, const Area& area) const {
    // Cover needs the crop even with square corners, since its picture can overhang: 200 by 100 in
    // a 100 by 100 area stays 200 wide.
    if (cornerRadius > 0 || fit == Fit::Cover) painter.KeepInside(area, cornerRadius);
    if (!picture) return painter.PaintColor(area, GetColor());
    if (fit == Fit::Stretch && picture->IsSliced()) return painter.PaintSliced(*picture, area, borderScale, GetColor());
    const Area shown = fit == Fit::Stretch  ? area
                       : fit == Fit::Inside ? area.Holding(picture->Size())
                                            : area.CoveredBy(picture->Size());
    painter.PaintPicture(*picture, shown, GetColor());
}

}  // namespace engine
