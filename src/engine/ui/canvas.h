// The root of a tree of elements that covers the screen, and the scaler that relates their units to pixels.
//
// It stands still and upright in the world, as large as its camera's view, and keeps that camera facing it. So elements
// can be tweened between world positions however the scene's cameras move. Without a camera a world unit is a pixel.
#pragma once

#include <span>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Camera;

class Canvas final : public Widget {
public:
    // The running canvases, the topmost last.
    static std::span<Canvas* const> All();
    static void PaintAll(Painter& painter);

    // At 0 the design's width fills the screen, at 1 its height. Either way the canvas is never narrower than designed.
    float Match() const { return match; }
    void SetMatch(float value);

    // A canvas of a higher order lies above.
    void SetOrder(int value);

    Vec2 DesignSize() const { return designSize; }
    Vec2 Size() const { return GetRect().Size(); }
    float PixelsPerUnit() const;
    PlaneMap PlaneOnScreen() const;

    void Configure(Settings& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { FindCamera(); }
    void OnLateUpdate() override { Fit(); }

private:
    void FindCamera();
    void Fit();

    Vec2 designSize{750, 1334};
    float match = 1;
    int order = 0;
    std::string cameraName = "UICamera";
    float cameraDistance = 100;
    Handle<Camera> camera;
};

}  // namespace engine
