// The rectangle of an element of the canvas: how it hangs on its parent's rectangle, and how large it is.
// The object's local position is the place of the pivot and the only record of it, so moving the object moves the
// rectangle. When the parent changes size, or is changed for another, the anchored position is what stays.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace engine {

// How the object's plane lies in its parent's. Depth and tilt play no part on the canvas.
PlaneMap PlaneInParent(const Object& object);

class Rect final : public Component {
public:
    // Anchors are shares of the parent's rectangle and the pivot is a share of this one: (0, 0) is bottom left.
    // Where the two anchors differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - beyondAnchors * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + beyondAnchors; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    // Makes it cover its parent, now and from now on.
    void Stretch();

    // Along an axis that was given no size, it is as large as what it holds; the picture, text or layout says so here.
    bool Hugs(int axis) const { return hugs[axis]; }
    void Hug(Vec2 contentSize);

    // Whether the parent's layout leaves it where it is.
    bool IsFree() const { return isFree; }

    // In the object's own coordinates, whose origin is the pivot.
    Area LocalArea() const { return {-size * pivot, size * (1.0f - pivot)}; }

    // Screen points are in pixels from the bottom left corner.
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return PlaneOnScreen().Inverse()(screenPoint); }
    Vec2 LocalToScreen(Vec2 localPoint) const { return PlaneOnScreen()(localPoint); }
    Vec2 ScreenCenter() const { return LocalToScreen(LocalArea().Center()); }
    Area ScreenArea() const;

    void Configure(Settings& settings) override;
    void OnCreate() override;
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }
    void OnReparented() override;

private:
    Rect* Parent() const { return Self().Parent() ? Self().Parent()->Get<Rect>() : nullptr; }
    PlaneMap PlaneOnScreen() const;
    void SetLength(int axis, float length);
    void Settle();
    void TellParent() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 beyondAnchors{0};  // how much larger it is than the space between its anchors
    glm::bvec2 hugs{true};
    bool isFree = false;

    // What Settle last worked out.
    Vec2 anchorPoint{0};
    Vec2 size{0};
};

}  // namespace engine
