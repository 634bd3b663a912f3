// Places a rectangle by its centre. Reading and setting both add the offset, which is zero with a centred pivot.
#pragma once

#include "engine/ui/rect.h"

namespace ravlo {

struct RectTransformExtensions {
    using Rect = engine::Rect;
    using Vec2 = engine::Vec2;

    static Vec2 GetCenterOffset(const Rect& rect) { return rect.LocalArea().Center(); }

    static Vec2 GetCenterPosition(const Rect& rect) { return Vec2(rect.Self().Position()) + GetCenterOffset(rect); }
    static void SetCenterPosition(Rect& rect, Vec2 point) {
        rect.Self().SetPosition({point + GetCenterOffset(rect), 0});
    }

    static Vec2 GetCenterLocalPosition(const Rect& rect) {
        return Vec2(rect.Self().LocalPosition()) + GetCenterOffset(rect);
    }
    static void SetCenterLocalPosition(Rect& rect, Vec2 point) {
        rect.Self().SetLocalPosition({point + GetCenterOffset(rect), 0});
    }
};

}  // namespace ravlo
