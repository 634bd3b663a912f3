#include "framework/pages/page_layout.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace ravlo {
namespace {

constexpr float WidestPhone = 0.7f;

}  // namespace

engine::Object& RootCanvas() {
    static engine::Handle<engine::Object> canvas;
    if (!canvas || !canvas->IsActive()) canvas = engine::Scene::Require("Canvas");
    return *canvas;
}

engine::Vec2 CanvasSize() { return RootCanvas().Require<engine::Canvas>().Size(); }

bool IsWideScreen() { return engine::Screen::Aspect() > WidestPhone; }

void CoverCanvas(engine::Rect& element) {
    element.SetSize(engine::Area{.max = CanvasSize()}.CoveredBy(element.Size()).Size());
}

void ScaleWithCanvas(engine::Object& element) {
    const engine::Vec2 growth = CanvasSize() / RootCanvas().Require<engine::Canvas>().DesignSize();
    const float scale = glm::max(growth.x, growth.y);
    element.SetLocalScale({scale, scale, 0});
}

}  // namespace ravlo
