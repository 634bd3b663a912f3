/*
 * Judges elements of the canvas by what can be seen and touched. IsShown is the base, IsTappable
 * adds a hit test at the centre, and the hidden and covered verdicts are derived from these two.
 * Each verdict carries a finding that says what was seen, so that a failed check can quote it.
 */
#include "drive/elements.h"

#include "engine/ui/fade.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace ravlo::drive {

using namespace engine;

Verdict IsShown(Object& element) {
    // Climbs to the root, because an ancestor that is inactive, flat or faded out hides all that
    // is below it. The lowest cause is the one reported.
    for (const Object* each = &element; each; each = each->Parent()) {
        if (!each->IsActiveSelf()) return {false, each->Describe() + " is inactive"};
        if (each->LocalScale().x == 0 || each->LocalScale().y == 0) return {false, each->Describe() + " has no size"};
        const Fade* fade = each->Get<Fade>();
        if (fade && fade->Opacity() <= 0) return {false, each->Describe() + " is faded out"};
    }
    return {true, "it is shown"};
}

Verdict IsHidden(Object& element) {
    const Verdict shown = IsShown(element);
    return {!shown.holds, shown.finding};
}

Verdict IsTappable(Object& element) {
    // Asked first, so that a hidden element is reported with its own reason and not with whatever
    // lies in its place.
    if (const Verdict shown = IsShown(element); !shown.holds) return shown;
    if (Pointers::Reaches(element)) return {true, "a tap would reach it"};
    const Object* hit = Pointers::HitTest(CenterOf(element));
    return {false, "a tap would land on " + (hit ? hit->Describe() : "nothing")};
}

Verdict IsCovered(Object& element) {
    const Verdict tappable = IsTappable(element);
    // A hidden element is not tappable either, so being shown is tested again to tell the two
    // apart.
    return {IsShown(element).holds && !tappable.holds, tappable.finding};
}

Verdict JudgeAt(const Path& path, Verdict (*judge)(Object&)) {
    Object* element = path.Find();
    return element ? judge(*element) : Verdict{false, path.WhyAbsent()};
}

std::vector<Object*> TappableWidgets() {
    std::vector<Object*> widgets = AllObjects();
    std::erase_if(widgets, [](Object* object) {
        // The Rect is tested before IsTappable, which may need it to find the centre.
        return !(object->IsActive() && object->Get<Rect>() && object->Get<PointerListener>() &&
                 IsTappable(*object).holds);
    });
    return widgets;
}

Vec2 CenterOf(const Object& element) { return element.Require<Rect>().ScreenCenter(); }

std::optional<std::string> OwnText(const Object& element) {
    if (const auto* field = element.Get<TextField>()) return field->Content();
    if (const auto* text = element.Get<Text>()) return text->Content();
    return std::nullopt;
}

std::optional<std::string> TextIn(const Object& element) {
    std::optional<std::string> text = OwnText(element);
    for (const Object* child : element.Children()) {
        // Searches depth first, in the order of the children, and skips an inactive child with all
        // below it. An empty text still counts as found and ends the search.
        if (!text && child->IsActiveSelf()) text = TextIn(*child);
    }
    return text;
}

}  // namespace ravlo::drive
