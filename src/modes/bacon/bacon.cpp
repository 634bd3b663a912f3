/*
 * Ties a strip of bacon to what holds it, replaces it once it falls too far, and throws it up when
 * it touches the pan. The link either copies the position of FollowObject in each update or is
 * left to physics. Flip combines the place of the contact with the pan's Speed, which has to be
 * set from outside.
 */
#include "modes/bacon/bacon.h"

#include "engine/render/sprite.h"
#include "framework/events/event_manager.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float LostBelow = -100;
// The push at a pan's width from its centre, and how far it leans outward there.
constexpr float StrongestPush = 70;
constexpr float WidestLean = 0.35f;

}  // namespace

void AttackedObject::OnCreate() {
    Bacon = Self().Parent();
    Attacked1Rig = Bacon->Child("Attacked1").Require<FlatBody>();
    Attacked2Rig = Self().Require<FlatBody>();
}

void AttackedObject::SetFollow(Object& object) {
    FollowObject = object;
    // Keeps physics from pulling the link away while OnUpdate sets its position.
    Attacked2Rig->SetKinematic(true);
}

void AttackedObject::DropFollow() {
    FollowObject = nullptr;
    Attacked2Rig->SetKinematic(false);
}

void AttackedObject::OnUpdate() {
    if (FollowObject) Self().SetPosition(FollowObject->Position());
    if (Self().Position().y > LostBelow) return;
    Bacon->SetActive(false);
    Bacon->Destroy();
    // Asks for the next strip after this one has been switched off and marked for removal.
    EventManager_::Instance().Brocasts(CreateBacon);
}

void PanObject::OnFirstFrame() {
    Weight = Self().Require<Sprite>().WorldSize().x;
    Self().Require<FlatBody>().touching.Subscribe(this, &PanObject::Flip);
}

void PanObject::Flip(FlatBody& touched) const {
    if (touched.Self().Name() != AttackedObject::LinkName) return;
    const float offCenter = std::min(glm::length(Vec2(touched.Self().Position() - Self().Position())) / Weight, 1.0f);
    // At half a pan's width and a Speed of 0.5 this is (0.175, 1) * 17.5, about (3.06, 17.5). A
    // pan that is not rising gives zero.
    const Vec2 velocity = Vec2(WidestLean * offCenter, 1) * offCenter * std::min(Speed, 1.0f) * StrongestPush;
    const auto& strip = touched.Self().Require<AttackedObject>();
    strip.Attacked1Rig->SetVelocity(velocity);
    strip.Attacked2Rig->SetVelocity(velocity);
}

}  // namespace ravlo
