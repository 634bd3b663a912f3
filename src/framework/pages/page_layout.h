// How pages relate to the canvas and to the shape of the screen.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
class Rect;
}  // namespace engine

namespace ravlo {

// The object "Canvas", under which pages open. Throws when the scene has none.
engine::Object& RootCanvas();
engine::Vec2 CanvasSize();

// As wide, for its height, as a tablet.
bool IsWideScreen();

// Resizes the element, in proportion, until it just covers the canvas.
void CoverCanvas(engine::Rect& element);
// Scales the element by as much as the canvas outgrows its design, in width or in height, whichever is more.
void ScaleWithCanvas(engine::Object& element);

}  // namespace ravlo
