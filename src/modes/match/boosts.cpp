/*
 * Applies the gift pack, menu boosts and upgrades to the player. Boosts granted before the start
 * are stored on the snake, and Begin puts them into effect when the match starts running. The
 * upgrade effects load asynchronously, then fly to the player as copies that are destroyed on
 * arrival.
 */
#include "modes/match/boosts.h"

#include "engine/motion/tween.h"
#include "framework/saves/gift_modes.h"
#include "modes/menu_boosts.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float FlightSeconds = 1;

}  // namespace

bool Boosts::InitBigGift() {
    if (IsBigGift || !match.Player || !GiftMode{}.HasUnusedGift()) return false;
    AddLevels(MenuBoosts::BoostLevels);
    AddSpeed();
    AddMagnet();
    // The flag is set last because AddSpeed and AddMagnet skip their visible effects once it is
    // true, and the pack itself needs them.
    IsBigGift = true;
    return true;
}

void Boosts::InitAddBuff() {
    if (MenuBoosts::IsAddLevel) AddLevels(MenuBoosts::BoostLevels);
    if (MenuBoosts::IsAddSpeed) AddSpeed();
    if (MenuBoosts::IsAddMagnet) AddMagnet();
}

void Boosts::Begin() {
    // The pack is counted as used here, at the start, and not when InitBigGift applies it.
    if (rules.giftUse == GiftUse::Spent) GiftMode{}.UseGiftCount();
    PlayerBody().ApplyScale();
    PlayerBody().StretchOut();
    if (PlayerCtr().OutPropMagnet) PlayerCtr().OutMagnetStatr();
}

void Boosts::AddLevels(int levels) {
    if (!match.Player) return;
    for (int i = 0; i < levels; ++i) PlayerCtr().OutAddExp();
}

void Boosts::AddSpeed() {
    if (!match.Player) return;
    PlayerBody().OutPropSpeedUp = ConfigCtr::OutPropSpeedUp;
    if (!IsBigGift) PlayerCtr().AddPropSpeedUpEff();
}

void Boosts::AddMagnet() {
    if (!match.Player) return;
    PlayerSnakeRoleCtr& player = PlayerCtr();
    player.OutPropMagnet = true;
    if (!IsBigGift) player.AddPropMagnetEff();
    // Before the start only the flag is set, and Begin starts the magnet from it. In a running
    // match Begin has already passed, so the magnet starts here.
    if (IsRunning()) player.OutMagnetStatr();
}

Task<> Boosts::UpInitLevel() {
    AddLevels(1);
    return FlyFromManager("Fx/LevelUpGrade");
}

// This one rises from where its template is parked.
Task<> Boosts::UpSpeedLevel() {
    const Handle<Object> pattern = co_await match.GetPrefabPoolObj("Fx/SpeedUpGrade");
    // The player is checked after the wait, since it may have gone while the effect was loading.
    if (!pattern || !match.Player) co_return;
    PlayerCtr().UpdateSpeed();
    FlyToPlayer(pattern->Copy());
}

Task<> Boosts::UpMagnetLevel() { return FlyFromManager("Fx/UpgradeItem"); }

Task<> Boosts::FlyFromManager(std::string effect) {
    const Handle<Object> pattern = co_await match.GetPrefabPoolObj(effect);
    if (!pattern || !match.Player) co_return;
    Object& copy = pattern->Copy({.position = match.Self().Position()});
    copy.SetLocalScale(PlayerBody().Scale());
    FlyToPlayer(copy);
}

void Boosts::FlyToPlayer(Object& effect) {
    // The target is read once, so the effect flies to where the player was at launch. The callback
    // holds a reference, so the effect must not be destroyed earlier by anything else.
    Tween::Move(effect, match.Player->Position(), FlightSeconds).OnComplete([&effect] { effect.Destroy(); });
}

}  // namespace ravlo
