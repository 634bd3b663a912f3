/*
 * Adds what sets the player's snake apart: sounds, vibration, a fire trail, rank titles and a
 * magnet time worked out from saved upgrades. Most of it hangs on event overrides, while the trail
 * is moved to the last piece of the snake on every update.
 */
#include "snake/rules/player_snake_role_ctr.h"

#include "framework/saves/player_info_mode.h"
#include "framework/scenes/sound_manager.h"
#include "services/sdk_manager.h"
#include "snake/level_label.h"

namespace ravlo {
namespace {

using namespace engine;

void Play(std::string_view sound) { SoundManager::Instance().PlaySound(sound, SoundCount::One, SoundMode::TwoD); }

float PropMagnetSeconds() {
    // From this starting level on, each magnet upgrade is worth less.
    constexpr int VeteranLevel = 21;
    // The saved magnet level counts from 1: level 1 gives the initial time alone, and level 4 adds
    // three steps. A veteran's rate applies to all the steps, including those gained before.
    const PlayerInfoMode saved;
    const bool isVeteran = saved.GetItem(PlayerInfoMode::InitLevel) >= VeteranLevel;
    const float perUpgrade = isVeteran ? ConfigCtr::MagnetTimeParam2 : ConfigCtr::MagnetTimeParam1;
    return ConfigCtr::MagnetInitTime + static_cast<float>(saved.GetItem(PlayerInfoMode::Magnet) - 1) * perUpgrade;
}

}  // namespace

void PlayerSnakeRoleCtr::OnCreate() {
    SnakeRoleCtr::OnCreate();
    IsPlayer = snakeRole->IsPlayer = true;
    UpdateSpeed();
}

void PlayerSnakeRoleCtr::OnUpdate() {
    SnakeRoleCtr::OnUpdate();
    // KeepWith does nothing until there is a trail.
    KeepWith(TrailFire, snakeRole->Last());
}

void PlayerSnakeRoleCtr::AttackSnake(int) {
    Play("eathead");
    SDKManager::Instance().Vibrate(VibrateShortType::heavy);
}

void PlayerSnakeRoleCtr::EatFoodEvent(Object&) {
    // Several bites in one frame make a single sound.
    if (eatingSoundGate.Passes()) Play(EatingSound());
}

void PlayerSnakeRoleCtr::EatPropEvent(PropType type) {
    if (UseProp(type, PropMagnetSeconds())) Play("eatprop");
}

void PlayerSnakeRoleCtr::LevelUpEvent(int) {
    // These effects have a scale of their own, so they are resized here to match the snake; either
    // may not exist yet.
    for (const Handle<Object> effect : {TrailFire, Adsorb}) {
        if (effect) effect->SetLocalScale(snakeRole->Scale());
    }
}

Task<> PlayerSnakeRoleCtr::AddPropSpeedUpEff() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/TrailFire");
    // TrailFire is tested after the wait, since two calls that waited for the same template would
    // otherwise each add a trail.
    if (pooled && !TrailFire) TrailFire = companions.Add(pooled->Copy(), Self(), snakeRole->Scale());
}

void PlayerSnakeRoleCtr::UpdateTitle() {
    if (RoleInfo) LevelLabel::ShowRankTitles(*RoleInfo);
}

void PlayerSnakeRoleCtr::DeathEvent(Object&) {
    // The head is hidden, not destroyed, so it still exists when the arena is told of the death.
    Self().SetActive(false);
    GamingManager->PlayerDeathEvent(Self());
}

}  // namespace ravlo
