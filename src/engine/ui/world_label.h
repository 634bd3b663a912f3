// Shows elements of the canvas at a place in the world: upright, above the world and below the pages.
//
// Each child of its object is a plate, whose position is in the world's units; what is within a plate is in canvas
// units. A plate grows and shrinks as a thing in the world would, but only so far that it stays legible.
#pragma once

#include "engine/scene/enrolled.h"

namespace engine {

class Camera;
class Painter;

class WorldLabel final : public Enrolled<WorldLabel> {
public:
    // As the main camera sees them.
    static void PaintAll(Painter& painter);

    // A label of a higher order lies above.
    void SetOrder(int value) { order = value; }

    void Configure(Settings& settings) override;

private:
    void Paint(Painter& painter, const Camera& camera) const;

    float viewHeight = 39;  // of the view, in world units, in which a label of scale 1 is as large as designed
    float minZoom = 0.875f;
    float maxZoom = 1.25f;
    int order = 0;
};

}  // namespace engine
