/*
 * Keeps the running canvases in a list sorted by order, paints them from the lowest up, and sizes
 * each to the screen. PixelsPerUnit is the scale behind the rectangle's size, the map to the
 * screen and the camera's fit, so these must change together. Fit runs again on late updates, so a
 * new screen size takes effect.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/lasting.h"
#include "engine/core/settings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

struct Canvases : std::vector<Canvas*> {};

}  // namespace

std::span<Canvas* const> Canvas::All() { return Lasting<Canvases>(); }

void Canvas::PaintAll(Painter& painter) {
    for (const Canvas* canvas : All()) {
        painter.Begin(canvas->PlaneOnScreen().origin, canvas->PixelsPerUnit());
        PaintTree(canvas->Self(), painter);
    }
}

void Canvas::Configure(Settings& settings) {
    settings.Read("design", designSize);
    settings.Read("match", match);
    settings.Read("order", order);
    settings.Read("camera", cameraName);
    settings.Read("distance", cameraDistance);
    // PixelsPerUnit divides by both sides.
    if (designSize.x < 1 || designSize.y < 1) throw Error("design: each side must be at least 1");
    if (match < 0 || match > 1) throw Error("match: must be from 0 to 1");
}

void Canvas::OnCreate() {
    Pointers::Start();
    FindCamera();
}

void Canvas::OnEnable() {
    auto& canvases = Lasting<Canvases>();
    // Among equal orders the canvas enabled last goes behind the others in the list, and so lies
    // on top.
    canvases.insert(std::ranges::upper_bound(canvases, order, {}, &Canvas::order), this);
}

void Canvas::OnDisable() { std::erase(Lasting<Canvases>(), this); }

void Canvas::SetMatch(float value) {
    match = value;
    Fit();
}

void Canvas::SetOrder(int value) {
    order = value;
    // The list is sorted only on insertion, so a running canvas has to leave and enter again.
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

float Canvas::PixelsPerUnit() const {
    const Vec2 scales = Vec2(Screen::Size()) / designSize;
    // With a 750 by 1334 design and match 1, a 750 by 2668 screen gives scales 1 and 2; the cap
    // picks 1, so the width stays 750 units.
    return std::min(glm::mix(scales.x, scales.y, match), scales.x);
}

PlaneMap Canvas::PlaneOnScreen() const { return PlaneMap::Upright(Vec2(Screen::Size()) / 2.0f, Vec2(PixelsPerUnit())); }

// A canvas that outlives its scene leaves the scene's camera to the scene's own canvas.
void Canvas::FindCamera() {
    const Object* carrier = Self().IsKept() ? nullptr : Scene::Find(cameraName);
    camera = carrier ? carrier->Get<Camera>() : nullptr;
    Fit();
}

void Canvas::Fit() {
    const Vec2 screen(Screen::Size());
    GetRect().SetSize(screen / PixelsPerUnit());
    if (camera) {
        camera->Self().SetRotation(Self().Rotation());
        // Backing away along the canvas's own forward axis puts its origin at cameraDistance, the
        // depth for which the scale below is computed.
        camera->Self().SetPosition(Self().Position() - Self().Forward() * cameraDistance);
        Self().SetLocalScale(PixelsPerUnit() / camera->PixelsPerUnit(cameraDistance));
    } else {
        Self().SetLocalPosition({screen / 2.0f, 0});
        Self().SetLocalScale(PixelsPerUnit());
    }
}

}  // namespace engine
