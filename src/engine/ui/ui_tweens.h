// Tweens of the canvas components. Each belongs to the component that it changes.
#pragma once

#include "engine/motion/tween.h"

namespace engine {

class Fade;
class Graphic;
class Image;
class Rect;

Tween TweenAnchoredPosition(Rect& rect, Vec2 goal, float seconds);
Tween TweenSize(Rect& rect, Vec2 goal, float seconds);
Tween TweenColor(Graphic& graphic, Color goal, float seconds);
Tween TweenOpacity(Graphic& graphic, float goal, float seconds);
Tween TweenOpacity(Fade& fade, float goal, float seconds);
Tween TweenFill(Image& image, float goal, float seconds);

// Turns an element clockwise without end, once in so many seconds.
Tween Spin(Object& element, float seconds);

}  // namespace engine
