// The press feedback and the callbacks of a child that a page has bound as a button.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace ravlo {

using PointerAction = std::function<void(const engine::PointerEvent&)>;

class ButtonComponent final : public engine::Component, public engine::PointerListener {
public:
    // Lets go of the pressed look without telling anyone.
    void ForcedEjection() const { Squeeze(1); }

    void OnPointerDown(const engine::PointerEvent& event) override {
        Squeeze(PressedScale);
        if (downHandler) downHandler(event);
    }

    void OnPointerUp(const engine::PointerEvent& event) override {
        ForcedEjection();
        if (upHandler) upHandler(event);
    }

    void OnPointerLeave(const engine::PointerEvent& event) override { OnPointerUp(event); }

    void OnClick(const engine::PointerEvent& event) override {
        if (clickHandler) clickHandler(event);
    }

    bool IsScale = true;
    PointerAction downHandler;
    PointerAction upHandler;
    PointerAction clickHandler;

private:
    static constexpr float PressedScale = 0.98f;

    void Squeeze(float scale) const {
        if (IsScale) Self().SetLocalScale({scale, scale, 0});
    }
};

}  // namespace ravlo
