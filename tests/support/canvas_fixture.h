// A canvas to put test elements on.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "support/gestures.h"

namespace engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

// The screen is as large as the design, so a unit is a pixel.
class OnCanvas : public testing::Test {
protected:
    OnCanvas() {
        Screen::SetSize({750, 1334});
        canvas = Object::Create("Canvas").Add<Canvas>();
    }

    Object& Add(std::string_view node) const {
        return Templates::InstantiateDocument(Json::Parse(node), {.parent = canvas->Self()});
    }

    static Area OnScreen(const Object& element) { return element.Require<Rect>().ScreenArea(); }

    Handle<Canvas> canvas;
};

}  // namespace engine
