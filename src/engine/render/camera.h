// Looks along its object's +z and shows the world on the screen, or in a render target. None of this needs GL.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/view.h"
#include "engine/scene/enrolled.h"
#include "engine/scene/layer.h"

namespace engine {

class RenderTarget;

enum class Projection { Perspective, Orthographic };

class Camera final : public Enrolled<Camera> {
public:
    // The first of the cameras that show the world on the screen, or null.
    static Camera* Main();

    void Configure(Settings& settings) override;

    // The size of what it draws on.
    IVec2 PixelSize() const;
    View Viewpoint() const;
    Mat4 ViewProjection() const { return Viewpoint().worldToClip; }

    // A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // How many pixels one world unit covers at that distance.
    float PixelsPerUnit(float distance) const;

    Projection projection = Projection::Perspective;
    // Half the height of the view, in world units.
    float orthographicSize = 5;
    // From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    float nearest = 1;
    float farthest = 3000;
    // Without one, it draws over what the cameras before it drew; a render target starts out transparent.
    std::optional<Color> clearColor;
    // Cameras draw in rising order.
    int order = 0;
    Layers layers = AllLayers;
    // Where it draws instead of the screen.
    std::shared_ptr<RenderTarget> target;

private:
    Mat4 ProjectionMatrix() const;
};

}  // namespace engine
