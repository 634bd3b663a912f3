/*
 * Places and lights a disc with a handle, and puts both back at rest. centerPosition is the shared
 * state: MoveDisc sets it, and Rest and Deflect place the handle relative to it. The parts are
 * moved by local position, as children of the same object.
 */
#include "framework/widgets/steering_pad.h"

#include "engine/core/settings.h"
#include "engine/ui/fade.h"
#include "framework/widgets/rect_transform_extensions.h"

namespace ravlo {

using engine::Rect;
using engine::Vec2;

void SteeringPad::Configure(engine::Settings& settings) {
    settings.Read("normalAlpha", normalAlpha);
    settings.Read("radius", radius);
    if (radius <= 0) throw engine::Error("radius: must be above 0");
}

void SteeringPad::OnCreate() {
    Widget::OnCreate();
    const engine::Object* restPlace = Self().FindChild("normalPos");
    normalPos = restPlace ? restPlace->Get<Rect>() : nullptr;
    handler = Self().Child("handler").Require<Rect>();
    background = Self().Child("background").Require<Rect>();
    canvasGroup = Self().GetOrAdd<engine::Fade>();
    Rest();
}

// The rest place may hang on an edge that has just moved.
void SteeringPad::OnResized() {
    // A pad in use is left where it is.
    if (resting) Rest();
}

void SteeringPad::Rest() {
    // The disc goes first, since this updates the centre that the handle is then put on.
    MoveDisc(normalPos ? RectTransformExtensions::GetCenterLocalPosition(*normalPos) : centerPosition);
    RectTransformExtensions::SetCenterLocalPosition(*handler, centerPosition);
    canvasGroup->SetOpacity(normalPos ? normalAlpha : 0);
    resting = true;
}

void SteeringPad::MoveDisc(Vec2 center) {
    centerPosition = center;
    RectTransformExtensions::SetCenterLocalPosition(*background, center);
}

// The offset is applied as given, so a caller has to keep it within radius itself.
void SteeringPad::Deflect(Vec2 offset) {
    RectTransformExtensions::SetCenterLocalPosition(*handler, centerPosition + offset);
    canvasGroup->SetOpacity(1);
    resting = false;
}

}  // namespace ravlo
