// The hand that brings the bacon: one component holds the strip, the other moves the arm.
#pragma once

#include "engine/motion/animator.h"

namespace ravlo {

class HandObject final : public engine::Component {
public:
    // Does nothing while it holds a strip.
    void CreateBacon();
    void DropBacon();

    void Configure(engine::Settings& settings) override;
    void OnCreate() override { Food = Self().Child("food"); }

    std::string BanconPrefab;
    // The strip that it holds, and where it holds it.
    engine::Handle<engine::Object> Bacon;
    engine::Handle<engine::Object> Food;
};

enum class HandAnimeState { OutIdle, BackIdle, HandOut, HandDrop };

class HandAnimeObject final : public engine::Component {
public:
    // Reaches out with a strip.
    void HandOut();
    // Only when it has reached out in full.
    void HandDrop();

    HandAnimeState State() const { return handAnimeState; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Enter(HandAnimeState state);
    void OnAnimationEvent(std::string_view name);
    void HandOutEndEvent() { Enter(HandAnimeState::OutIdle); }
    void HandDropEvent() const { handObject->DropBacon(); }
    void HandDropEndEvent() { Enter(HandAnimeState::BackIdle); }

    HandAnimeState handAnimeState = HandAnimeState::BackIdle;
    engine::Handle<engine::Animator> HandAnimator;
    engine::Handle<HandObject> handObject;
};

}  // namespace ravlo
