/*
 * Brings out strips of bacon and lets them go in step with the hand's animation. HandAnimeObject
 * keeps the state and plays its clip, and events in the clips call back into it by name.
 * HandObject creates the strip and holds it by its link until it is dropped.
 */
#include "modes/bacon/hand.h"

#include "engine/assets/templates.h"
#include "engine/core/settings.h"
#include "modes/bacon/bacon.h"

namespace ravlo {

using namespace engine;

namespace {

// In the order of HandAnimeState.
constexpr std::array Clips{"HandOutIdle", "HandBackIdle", "HandOut", "HandDrop"};

AttackedObject& HeldLink(const Object& strip) {
    return strip.Child(AttackedObject::LinkName).Require<AttackedObject>();
}

}  // namespace

void HandObject::Configure(Settings& settings) { BanconPrefab = settings.Require<std::string>("bacon"); }

void HandObject::CreateBacon() {
    // A strip still in the hand is kept, so repeated requests do not make a second one.
    if (Bacon) return;
    Bacon = Templates::Instantiate(BanconPrefab, {.position = Food->Position()});
    HeldLink(*Bacon).SetFollow(*Food);
    // Activated only once the link has been told to follow Food.
    Bacon->SetActive(true);
}

void HandObject::DropBacon() {
    if (Bacon) HeldLink(*Bacon).DropFollow();
    // Forgets the strip without destroying it, which frees the hand for the next one.
    Bacon = nullptr;
}

void HandAnimeObject::OnCreate() {
    HandAnimator = Self().Require<Animator>();
    HandAnimator->events.Subscribe(this, &HandAnimeObject::OnAnimationEvent);
    handObject = Self().Child("Hand").Require<HandObject>();
}

void HandAnimeObject::OnFirstFrame() {
    Enter(HandAnimeState::BackIdle);
    HandOut();
}

void HandAnimeObject::HandOut() {
    handObject->CreateBacon();
    Enter(HandAnimeState::HandOut);
}

void HandAnimeObject::HandDrop() {
    // A press while the hand is moving or drawn back has no effect.
    if (handAnimeState == HandAnimeState::OutIdle) Enter(HandAnimeState::HandDrop);
}

void HandAnimeObject::Enter(HandAnimeState state) {
    handAnimeState = state;
    // The state's number picks the clip, so a new state needs its clip at the same place in Clips.
    HandAnimator->Play(Clips.at(static_cast<size_t>(state)));
}

void HandAnimeObject::OnAnimationEvent(std::string_view name) {
    if (name == "HandOutEndEvent") HandOutEndEvent();
    if (name == "HandDropEvent") HandDropEvent();
    if (name == "HandDropEndEvent") HandDropEndEvent();
}

}  // namespace ravlo
