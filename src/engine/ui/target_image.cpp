#include "engine/ui/target_image.h"

#include "engine/core/settings.h"
#include "engine/render/render_target.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr int OutlineStamps = 8;

}  // namespace

void TargetImage::Configure(Settings& settings) {
    Graphic::Configure(settings);
    settings.Read("outline", outline);
    settings.Read("outlineColor", outlineColor);
}

void TargetImage::Paint(Painter& painter) const {
    if (!target) return;
    const Painter::Scope scope(painter);
    const Area area = GetRect().LocalArea();
    const Area shown = area.CoveredBy({target->Width(), target->Height()});
    painter.KeepInside(area);
    for (int stamp = 0; outline > 0 && stamp < OutlineStamps; ++stamp) {
        const float angle = glm::radians(360.0f * static_cast<float>(stamp) / OutlineStamps);
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * outline;
        painter.PaintTarget(*target, {shown.min + offset, shown.max + offset}, outlineColor);
    }
    painter.PaintTarget(*target, shown, GetColor());
}

}  // namespace engine
