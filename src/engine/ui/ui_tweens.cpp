/*
 * Makes tweens for canvas components by handing a getter, a setter and a goal to Tween::To. Change
 * binds the member functions to the component, so the functions below it only name the property.
 * Spin instead repeats a rotation without end.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/fade.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Value is deduced from the getter, the setter and the goal, so all three must use exactly the
// same type, by value. The bound functions hold a plain pointer to the subject and must not be
// called once it is gone.
template <class Subject, class Value>
Tween Change(Subject& subject, Value (Subject::*get)() const, void (Subject::*set)(Value), Value goal, float seconds) {
    return Tween::To(subject, std::bind_front(get, &subject), std::bind_front(set, &subject), goal, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(Rect& rect, Vec2 goal, float seconds) {
    return Change(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, goal, seconds);
}

Tween TweenSize(Rect& rect, Vec2 goal, float seconds) {
    return Change(rect, &Rect::Size, &Rect::SetSize, goal, seconds);
}

Tween TweenColor(Graphic& graphic, Color goal, float seconds) {
    return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, goal, seconds);
}

Tween TweenOpacity(Graphic& graphic, float goal, float seconds) {
    return Change(graphic, &Graphic::Opacity, &Graphic::SetOpacity, goal, seconds);
}

Tween TweenOpacity(Fade& fade, float goal, float seconds) {
    return Change(fade, &Fade::Opacity, &Fade::SetOpacity, goal, seconds);
}

Tween TweenFill(Image& image, float goal, float seconds) {
    return Change(image, &Image::FillAmount, &Image::SetFillAmount, goal, seconds);
}

Tween Spin(Object& element, float seconds) {
    constexpr Vec3 ClockwiseTurn{0, 0, -360};
    // A full turn ends where it began, and the even pace hides the seam between rounds.
    return Tween::RotateBy(element, ClockwiseTurn, seconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

}  // namespace engine
