// The base of all that is drawn as pictures on quads in the world.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/enrolled.h"

namespace engine {

class QuadList;
class View;
struct Surface;

class FlatRenderer : public Enrolled<FlatRenderer> {
public:
    virtual void AddQuads(QuadList& quads) const = 0;
};

// How a picture is turned.
enum class Facing {
    Camera,   // parallel to the screen
    Up,       // lying, its top toward the object's +z
    Upright,  // in the object's x-y plane, as in a 2-D scene
    Motion,   // parallel to the screen, its top along its way (particles only)
};

// The world directions of a picture's right side and top, each as long as one of the object's units.
struct PictureAxes {
    static PictureAxes Of(Facing facing, const Mat4& toWorld, const View& view);

    Vec3 right;
    Vec3 top;
};

// Reads the members "picture" and "tones", and throws if there is no such picture.
const Surface& ReadSurface(Settings& settings, bool repeats = false);
void ReadFacing(Settings& settings, Facing& facing);

}  // namespace engine
