// The strip of bacon, and the pan that flips it.
#pragma once

#include "engine/physics/flat_body.h"

namespace ravlo {

// The event-bus name that asks for a new strip.
inline constexpr std::string_view CreateBacon = "CreateBacon";

// On the link by which the strip is held and flipped.
class AttackedObject final : public engine::Component {
public:
    static constexpr std::string_view LinkName = "Attacked2";

    // Glues the link to an object, or lets it go.
    void SetFollow(engine::Object& object);
    void DropFollow();

    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::Object> Bacon;
    engine::Handle<engine::FlatBody> Attacked1Rig;
    engine::Handle<engine::FlatBody> Attacked2Rig;
    engine::Handle<engine::Object> FollowObject;
};

class PanObject final : public engine::Component {
public:
    void OnFirstFrame() override;

    // How far the handle has tilted upward in this frame, in degrees.
    float Speed = 0;
    // The pan's width.
    float Weight = 1;

private:
    void Flip(engine::FlatBody& touched) const;
};

}  // namespace ravlo
