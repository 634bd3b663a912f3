// What the stick and the keyboard's indicator share: a disc and a handle that dim and return to their place at rest.
// They are its children "background" and "handler", and the place is that of its child "normalPos". Without that child
// it rests where it was last used, unseen.
#pragma once

#include "engine/ui/widget.h"

namespace engine {
class Fade;
}

namespace ravlo {

class SteeringPad : public engine::Widget {
public:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnResized() override;

    float normalAlpha = 0.5f;
    // How far the handle may leave the centre.
    float radius = 50;

protected:
    virtual void Reset() = 0;

    void Rest();
    void MoveDisc(engine::Vec2 center);
    // Lights it up with the handle that far from the centre.
    void Deflect(engine::Vec2 offset);

    engine::Vec2 centerPosition{0};

private:
    engine::Handle<engine::Rect> normalPos;
    engine::Handle<engine::Rect> handler;
    engine::Handle<engine::Rect> background;
    engine::Handle<engine::Fade> canvasGroup;
    bool resting = true;
};

}  // namespace ravlo
