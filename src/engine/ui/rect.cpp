/*
 * Works out where a rectangle lies and how large it is from its parent's rectangle, and keeps both
 * up to date. The setters change anchors, pivot or `beyondAnchors` and then call Settle, which
 * derives `anchorPoint` and `size`, settles the children and tells the widgets here and on the
 * parent. The size is the space between the anchors plus `beyondAnchors`. A change can travel down
 * and up again through these calls, and it comes to rest where Settle finds the size unchanged.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_settings.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Takes either a yes or no for both axes, or the name of one: "x" gives (true, false).
glm::bvec2 ReadStretch(Settings& settings) {
    if (!settings.Take("stretch").IsText()) return glm::bvec2(settings.Get("stretch", false));
    glm::bvec2 axes{false};
    settings.Read<glm::bvec2>("stretch", axes, {{"x", {true, false}}, {"y", {false, true}}});
    return axes;
}

}  // namespace

PlaneMap PlaneInParent(const Object& object) {
    const Quat rotation = object.LocalRotation();
    // For a turn about z, w and z are the cosine and sine of half the angle, and normalizing drops
    // any tilt. The double-angle formulas below give the whole turn: for 90 degrees both are
    // 0.707, and `right` becomes (0, 1).
    const Vec2 halfTurn = Normalized(Vec2(rotation.w, rotation.z));
    const Vec2 right = rotation.z == 0
                           ? Vec2(1, 0)
                           : Vec2(halfTurn.x * halfTurn.x - halfTurn.y * halfTurn.y, 2 * halfTurn.x * halfTurn.y);
    const Vec3 scale = object.LocalScale();
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, Vec2(object.LocalPosition())};
}

void Rect::Configure(Settings& settings) {
    ReadPlace(settings, "anchor", anchorMin);
    anchorMax = pivot = anchorMin;
    ReadPlace(settings, "pivot", pivot);
    settings.Read("free", isFree);

    const glm::bvec2 stretches = ReadStretch(settings);
    const bool hasSize = settings.Read("size", beyondAnchors);
    const glm::bvec2 hasLength{settings.Read("width", beyondAnchors.x), settings.Read("height", beyondAnchors.y)};
    const auto margins = settings.Get("margin", Margins{});
    const Vec4 span = settings.Get("span", Vec4(0, 0, 1, 1));
    Vec2 at = settings.Get("at", Vec2(Self().LocalPosition()));
    for (int axis = 0; axis < 2; ++axis) {
        // An axis hugs its content only if it neither stretches nor was given a length, be it by
        // "size" or on its own.
        hugs[axis] = !stretches[axis] && !hasSize && !hasLength[axis];
        if (!stretches[axis]) continue;
        anchorMin[axis] = span[axis];
        anchorMax[axis] = span[axis + 2];
        // Margins of 10 and 20 in a parent 100 wide give -30, so a width of 70. With the pivot at
        // 0.5 the position shifts by 10 - 15 = -5, from 50 to 45, and the left edge lands at 10.
        beyondAnchors[axis] = -margins.Total()[axis];
        at[axis] += margins.low[axis] + beyondAnchors[axis] * pivot[axis];
    }
    SetAnchoredPosition(at);
    Settle();
}

// Children are created first and may measure themselves at once, but the root has only just been given its parent.
void Rect::OnCreate() {
    // Goes up to the topmost rectangle first, so that each one settles against a parent that
    // already has its size. Every child repeats this, but Settle passes nothing on when nothing
    // has changed.
    if (Rect* parent = Parent()) parent->OnCreate();
    Settle();
}

void Rect::OnReparented() {
    Settle();
    TellParent();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // An axis whose anchors now differ stops hugging, and setting them equal again does not bring
    // it back.
    hugs = hugs && glm::equal(min, max);
    Settle();
}

void Rect::SetPivot(Vec2 value) {
    pivot = value;
    Settle();
    // The pivot is the origin of LocalArea, so the children's anchors move although the size does
    // not, and Settle alone would not reach them.
    for (Object* child : Self().Children()) {
        if (auto* rect = child->Get<Rect>()) rect->Settle();
    }
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Self().SetLocalPosition({anchorPoint + position, Self().LocalPosition().z});
}

void Rect::SetSize(Vec2 value) {
    hugs = glm::bvec2(false);
    // What is taken off is the space between the anchors: a size of 70 with -30 beyond means 100,
    // so asking for 80 stores -20.
    beyondAnchors = value - (size - beyondAnchors);
    Settle();
}

void Rect::SetLength(int axis, float length) {
    hugs[axis] = false;
    beyondAnchors[axis] = length - (size[axis] - beyondAnchors[axis]);
    Settle();
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    hugs = glm::bvec2(false);
    beyondAnchors = max - min;
    SetAnchoredPosition(min + beyondAnchors * pivot);
    Settle();
}

void Rect::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void Rect::Hug(Vec2 contentSize) {
    // Picks axis by axis: the content's size where it hugs, the old value elsewhere.
    beyondAnchors = glm::mix(beyondAnchors, contentSize, hugs);
    Settle();
}

// Brings position and size in line with the parent's rectangle, and passes a change of size on.
void Rect::Settle() {
    const Rect* parent = Parent();
    const Area around = parent ? parent->LocalArea() : Area{};
    const Area between{around.At(anchorMin), around.At(anchorMax)};

    if (const Vec2 point = between.At(pivot); point != anchorPoint) {
        // Has to be read before `anchorPoint` changes, as it is measured from there. If the point
        // moves from 50 to 80, a position of 45 is -5 from it and becomes 75.
        const Vec2 anchored = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(anchored);
    }

    const Vec2 newSize = between.Size() + beyondAnchors;
    if (newSize == size) return;
    // A size that is not a number never equals itself, so without this the test above could not
    // end the round of calls.
    if (!IsFinite(newSize)) throw Error("{} has grown beyond measure", Describe());
    // Stored before anyone is told, because children read it through LocalArea and a widget may
    // call back into this rectangle.
    size = newSize;
    for (Object* child : Self().Children()) {
        if (auto* rect = child->Get<Rect>()) rect->Settle();
    }
    ForEachRunning<Widget>(Self(), [](Widget& widget) { widget.OnResized(); });
    TellParent();
}

void Rect::TellParent() const {
    if (Self().Parent()) ForEachRunning<Widget>(*Self().Parent(), [](Widget& widget) { widget.OnChildChanged(); });
}

PlaneMap Rect::PlaneOnScreen() const {
    PlaneMap plane;
    for (const Object* object = &Self(); object; object = object->Parent()) {
        // The canvas supplies the rest of the way to the screen, so the walk ends there and the
        // canvas object's own placement is not applied.
        if (const auto* canvas = object->Get<Canvas>()) return canvas->PlaneOnScreen() * plane;
        plane = PlaneInParent(*object) * plane;
    }
    return plane;
}

Area Rect::ScreenArea() const {
    const PlaneMap plane = PlaneOnScreen();
    // The upright box around a rectangle that may be turned: 100 by 50, turned by 90 degrees,
    // gives 50 by 100.
    return Area::Around(plane(LocalArea().Center()), glm::abs(plane.x * size.x) + glm::abs(plane.y * size.y));
}

}  // namespace engine
