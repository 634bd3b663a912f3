/*
 * Picks the main camera, builds the projection and converts between world and screen points. The
 * conversions rest on PixelsPerUnit rather than on the projection matrix, so both must agree on
 * the field of view, the orthographic size and the pixel size.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/core/settings.h"
#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Layers LayersNamed(const std::vector<std::string>& names) {
    Layers layers = 0;
    for (const std::string& name : names) layers |= LayerNamed(name);
    return layers;
}

}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    Running().ForEach([&](Camera& camera) {
        // The strict comparison keeps the camera visited first when orders are equal. A camera
        // without layers is passed over.
        if (!camera.target && camera.layers != 0 && (!first || camera.order < first->order)) first = &camera;
    });
    return first;
}

void Camera::Configure(Settings& settings) {
    settings.Read("projection", projection,
                  {{"perspective", Projection::Perspective}, {"orthographic", Projection::Orthographic}});
    settings.Read("orthographicSize", orthographicSize);
    settings.Read("fieldOfView", fieldOfView);
    settings.Read("nearest", nearest);
    settings.Read("farthest", farthest);
    settings.Read("clearColor", clearColor);
    settings.Read("order", order);

    std::vector<std::string> names;
    // Ignored layers are taken away last, from the listed layers or, without a list, from those
    // the camera already had.
    if (settings.Read("layers", names)) layers = LayersNamed(names);
    if (settings.Read("ignores", names)) layers &= ~LayersNamed(names);
}

IVec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

View Camera::Viewpoint() const { return {Self().Position(), Self().Rotation(), ProjectionMatrix()}; }

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    if (projection == Projection::Perspective) {
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearest, farthest);
    }
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

// At a height of 1080 pixels and 60 degrees, a distance of 10 gives a half height of 5.77 and
// about 93.5 pixels a unit. An orthographic size of 5 gives 108 at any distance.
float Camera::PixelsPerUnit(float distance) const {
    // A point in the camera's own plane has no place on the screen; it is put very far off.
    const float depth = std::abs(distance) > ShortestDirection ? distance : ShortestDirection;
    const float halfHeight =
        projection == Projection::Orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return static_cast<float>(PixelSize().y) / (2 * halfHeight);
}

// The conjugate of a unit quaternion is its inverse, so this turns the offset into the camera's
// own axes. In perspective, a point behind the camera gets a negative scale and lands mirrored
// about the centre; its negative z tells it apart.
Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Self().Rotation()) * (point - Self().Position());
    return {Vec2(PixelSize()) / 2.0f + Vec2(seen) * PixelsPerUnit(seen.z), seen.z};
}

// The inverse of WorldToScreen: the same z gives the same scale, so a point comes back unchanged
// but for rounding.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 offset = (Vec2(point) - Vec2(PixelSize()) / 2.0f) / PixelsPerUnit(point.z);
    return Self().Position() + Self().Rotation() * Vec3(offset, point.z);
}

}  // namespace engine
