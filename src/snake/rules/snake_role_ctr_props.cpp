// The timed states that props and boosts give, and their effects.
#include "engine/motion/tween.h"
#include "snake/body/head.h"
#include "snake/rules/snake_role_ctr.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr float SpeedBoostFactor = 1.5f;
constexpr float SpeedBoostSeconds = 10;

// The handle is emptied at once, so that a new effect can follow within the frame.
void Discard(Handle<Object>& effect) {
    // Tests first because the magnet or shield may end without an effect having been attached.
    if (effect) effect->Destroy();
    effect = nullptr;
}

}  // namespace

// A shield or magnet already running refuses a second one and keeps its remaining time, while a
// speed-up is accepted even during another.
bool SnakeRoleCtr::UseProp(PropType type, float magnetSeconds) {
    switch (type) {
    case PropType::SpeedUp: SpeedUpEff(); break;
    case PropType::Shield:
        if (Invincible) return false;
        // Set before the effect is asked for, so protection does not wait for the prefab.
        Invincible = true;
        Tween::After(this, ConfigCtr::ShieldInvincible, [this] {
            Invincible = false;
            HideShieldEff();
        });
        ShowShieldEff();
        break;
    case PropType::Magnet:
        if (Magnet) return false;
        StartMagnet(magnetSeconds);
        AddPropMagnetEff();
        break;
    }
    return true;
}

void SnakeRoleCtr::SpeedUpEff() { RunFaster(ConfigCtr::PropSpeedUp, ConfigCtr::PropSpeedUpTime); }

void SnakeRoleCtr::SpeedUpGamingEff() { RunFaster(SpeedBoostFactor, SpeedBoostSeconds); }

// The boost begins only when its effect is available; without the prefab the speed stays as it
// was. A 10-second boost followed by another at second 4 ends at second 10 for both, though each
// timer destroys its own effect.
Task<> SnakeRoleCtr::RunFaster(float factor, float seconds) {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/SpeedUp");
    if (!pooled) co_return;
    const Handle<Object> effect = AttachCopy(*pooled, Self(), SpeedEffectOffset);
    snakeRole->SpeedUp = factor;
    Tween::After(this, seconds, [this, effect] {
        snakeRole->SpeedUp = 1;
        effect->Destroy();
    });
}

Task<> SnakeRoleCtr::ShowShieldEff() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/Shield");
    // Tested after the wait, so that overlapping requests leave one shield.
    if (pooled && !Shield) Shield = AttachCopy(*pooled, Self(), ShieldEffectOffset);
}

void SnakeRoleCtr::HideShieldEff() { Discard(Shield); }

// Unlike UseProp, this does not ask whether a magnet is already running.
void SnakeRoleCtr::MangetGamingEff() {
    StartMagnet(ConfigCtr::OutMagnetTime);
    AddPropMagnetEff();
}

void SnakeRoleCtr::StartMagnet(float seconds) {
    Magnet = true;
    Tween::After(this, seconds, [this] {
        Magnet = false;
        Discard(Adsorb);
    });
}

Task<> SnakeRoleCtr::AddPropMagnetEff() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/Adsorb");
    // Kept as a companion rather than attached to the head, so OnUpdate has to move it along each
    // frame.
    if (pooled && !Adsorb) Adsorb = companions.Add(pooled->Copy(), Self(), snakeRole->Scale());
}

}  // namespace ravlo
