#include "engine/ui/world_label.h"

#include <algorithm>

#include "engine/core/lasting.h"
#include "engine/core/settings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// A plate is shown in one of a few sizes, pixel for pixel, so a zooming camera neither blurs it nor fills the atlas.
constexpr float ZoomSteps = 16;

// A plate whose origin is further off the screen than this, in canvas units, is not painted.
constexpr float Reach = 300;

float CanvasPixelsPerUnit() {
    return Canvas::All().empty() ? Canvas().PixelsPerUnit() : Canvas::All().front()->PixelsPerUnit();
}

}  // namespace

void WorldLabel::Configure(Settings& settings) {
    settings.Read("viewHeight", viewHeight);
    settings.Read("minZoom", minZoom);
    settings.Read("maxZoom", maxZoom);
    settings.Read("order", order);
}

void WorldLabel::PaintAll(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    auto& labels = Lasting<std::vector<const WorldLabel*>>();
    labels.clear();
    Running().ForEach([&](WorldLabel& label) {
        labels.insert(std::ranges::upper_bound(labels, label.order, {}, &WorldLabel::order), &label);
    });
    for (const WorldLabel* label : labels) label->Paint(painter, *camera);
}

void WorldLabel::Paint(Painter& painter, const Camera& camera) const {
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    const Area inReach{Vec2(-Reach * pixelsPerUnit), Vec2(Screen::Size()) + Reach * pixelsPerUnit};
    for (const Object* plate : Self().Children()) {
        const Vec3 point = camera.WorldToScreen(plate->Position());
        if (!plate->IsActive() || point.z <= 0 || !inReach.Contains(point)) continue;

        const float heightSeen = static_cast<float>(Screen::Height()) / camera.PixelsPerUnit(point.z);
        const float natural = std::abs(Self().WorldScale().y) * viewHeight / heightSeen;
        const float zoom = std::min(std::max(natural, minZoom), maxZoom) * plate->LocalScale().y;
        painter.Begin(glm::round(Vec2(point)), pixelsPerUnit * std::round(zoom * ZoomSteps) / ZoomSteps);
        PaintTree(*plate, painter);
    }
}

}  // namespace engine
