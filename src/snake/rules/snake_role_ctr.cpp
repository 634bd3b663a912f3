// A controller's life, its experience, its label and its crown.
#include "snake/rules/snake_role_ctr.h"

#include <utility>

#include "engine/motion/tween.h"
#include "framework/saves/player_info_mode.h"
#include "snake/body/head.h"
#include "snake/level_label.h"

namespace ravlo {

using namespace engine;

// Adds up three ranges, each with its own rate. An upgrade of 60 gives 50 at the first rate and 10
// at the second, and up to 200 the last term is zero. Past that, the excess is multiplied by the
// whole level, so 210 counts as 10 * 210 at the third rate.
float SpeedBonus(int upgrade) {
    constexpr float FirstKnee = 50;
    constexpr float SecondKnee = 200;
    const auto level = static_cast<float>(upgrade);
    return ConfigCtr::LevelUpAddSpeed1 * std::min(level, FirstKnee) +
           ConfigCtr::LevelUpAddSpeed2 * (std::clamp(level, FirstKnee, SecondKnee) - FirstKnee) +
           ConfigCtr::LevelUpAddSpeed3 * std::max(level - SecondKnee, 0.0f) * level;
}

void SnakeRoleCtr::OnCreate() {
    GamingManager = Arena::Current();
    snakeRole = Self().Require<SnakeRole>();
}

// IsPlayer must be set before this call, since both the upgrade and the choice of label depend on
// it.
void SnakeRoleCtr::Init(const ParamList& param) {
    NickName = param.GetOr<std::string>(0, "");
    Level = param.Get<int>(1);
    // Puts the experience at the exact start of the given level, so that EarnedLevel() equals
    // Level. From zero, the snake would have to earn its starting level again before it could
    // rise.
    Exp = Level * ConfigCtr::LevelExp;
    if (IsPlayer) InitLevel = PlayerInfoMode().GetItem(PlayerInfoMode::InitLevel);
    InitRoleInfo();
}

void SnakeRoleCtr::OnUpdate() {
    // The bound comes first, so that the label and the magnet effect are placed at the corrected
    // position. The magnet sweep may raise the level, which KeepLabel then shows in the same
    // frame.
    CheckMoveOut();
    CityCheck();
    CityOutlineCheck();
    CycleMagnet();
    KeepLabel();
    KeepWith(Adsorb, Self());
    // The counter starts at zero, so the first update opens a window, and a new one follows every
    // 60 updates.
    if (--DevourBallTime > 0) return;
    DevourBallCount = 0;
    DevourBallTime = FramesPerWindow;
}

void SnakeRoleCtr::MoveRotaDown(Vec3 move) {
    if (!Rigidity) snakeRole->MoveRotaDown(move);
}

void SnakeRoleCtr::ApplySpeedUpgrade(float handicap) {
    // Assigned rather than added, so calling this again does not pile up the bonus.
    snakeRole->LevelSpeedUp = SpeedBonus(PlayerInfoMode().GetItem(PlayerInfoMode::Speed)) - handicap;
    snakeRole->speed = ConfigCtr::playerspeed;
    snakeRole->ResetBodyGap();
}

// Reads the arena's player, not this snake.
Vec3 SnakeRoleCtr::GetPlayerScale() const { return Vec3(GamingManager->Player->Require<SnakeRole>().Scale()); }

// --- Experience ---

void SnakeRoleCtr::AddExp(int exp) { Earn(exp, ConfigCtr::AddLengthExp); }

void SnakeRoleCtr::FuZhuAddExp() { Earn(1, 2 * ConfigCtr::AddLengthExp); }

void SnakeRoleCtr::FuZhuNoLengthAddExp() {
    ++Exp;
    if (EarnedLevel() > Level) LevelUp();
}

// Calls the body directly instead of AddLength, so the player's EatFood reaction is not set off.
void SnakeRoleCtr::OutAddExp() {
    ++Exp;
    if (EarnedLevel() % ConfigCtr::AddLengthExp == 0) snakeRole->OutAddLength(ConfigCtr::LevelAddLength);
    if (EarnedLevel() > Level) OutLevelUp();
}

void SnakeRoleCtr::Earn(int exp, int levelsPerSegment) {
    Exp += exp;
    // This tests the level the snake stands at, not the moment of reaching it. If a segment were
    // due every 2 levels, each call that ends at level 4 would lengthen the snake, including those
    // that bring no new level.
    if (EarnedLevel() % levelsPerSegment == 0) AddLength(ConfigCtr::LevelAddLength);
    if (EarnedLevel() > Level) LevelUp();
}

void SnakeRoleCtr::AddLength(int count) {
    if (IsPlayer) snakeRole->EatFood();
    snakeRole->AddLength(count);
}

void SnakeRoleCtr::LevelUp() {
    // The scale grows first because ReachEarnedLevel passes it on to the listeners of
    // LevelUpHandle.
    snakeRole->AddScale(ConfigCtr::LevelAddScale);
    ReachEarnedLevel();
}

void SnakeRoleCtr::OutLevelUp() {
    snakeRole->AddScaleValue(ConfigCtr::LevelAddScale);
    ReachEarnedLevel();
}

// The catch-up comes here tens of thousands of times in one step, so the label waits for the frame's update.
void SnakeRoleCtr::ReachEarnedLevel() {
    // Jumps straight to the earned level: a gain from 3 to 6 raises the signal and the hook once,
    // with 6.
    Level = EarnedLevel();
    labelIsStale = true;
    snakeRole->ResetBodyGap();
    LevelUpHandle(Level, snakeRole->Scale());
    LevelUpEvent(Level);
    CheckChangeSkin(Level);
}

void SnakeRoleCtr::CheckChangeSkin(int level) {
    const int tier = TierOfLevel(level);
    // Stores the new tier and compares the old one in one step, so the body is changed only when a
    // tier boundary is crossed.
    if (std::exchange(ChangeSkinIndex, tier) == tier) return;
    snakeRole->ChangeSkinBody(tier);
    PlaceCrown();
}

// --- Label and crown ---

Task<> SnakeRoleCtr::InitRoleInfo() {
    // The rest runs once the prefab has arrived, so the label takes the level and scale of that
    // moment. Without a prefab there is no label, which is why its users test RoleInfo.
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj(IsPlayer ? "OwnRoleInfo" : "RoleInfo");
    if (!pooled) co_return;
    RoleInfo = companions.Add(pooled->Copy(), Self(), snakeRole->Scale());
    UpdateRoleInfo();
    InitRoleInfoEvent();
}

void SnakeRoleCtr::UpdateRoleInfo() {
    if (RoleInfo) LevelLabel::SetLevel(*RoleInfo, Level);
}

void SnakeRoleCtr::KeepLabel() {
    // Returning before the flag is cleared keeps a level-up pending until the label exists.
    if (!RoleInfo) return;
    RoleInfo->SetPosition(Self().Position() + Vec3(0, LabelLift(), 0));
    if (!std::exchange(labelIsStale, false)) return;
    RoleInfo->SetLocalScale(snakeRole->Scale());
    UpdateRoleInfo();
}

void SnakeRoleCtr::RoleInfoTween() {
    constexpr float PulseScale = 1.3f;
    constexpr float HalfPulseSeconds = 0.1f;
    // One magnet sweep can eat many items in a frame; the gate lets them share a single pulse.
    if (!IsPlayer || !RoleInfo || !pulseGate.Passes()) return;
    const Handle<Object> box = RoleInfo->Child("box");
    Tween::Scale(*box, Vec3(PulseScale), HalfPulseSeconds).OnComplete([box] {
        Tween::Scale(*box, Vec3(1), HalfPulseSeconds);
    });
}

Object& SnakeRoleCtr::CrownHolder() {
    if (!Crown) Crown = Object::Create("Crown", &Self());
    return *Crown;
}

Task<> SnakeRoleCtr::ShowCrow() {
    CrownHolder().SetActive(true);
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Crown");
    // Checked after the wait, so that two overlapping calls do not attach two crowns. A HideCrow
    // during the wait still holds, because the model goes under the inactive holder.
    if (pooled && Crown->ChildCount() == 0) AttachCopy(*pooled, *Crown, CrownPlace(snakeRole->ShownSkin()));
}

// The label makes way for a crown that rides higher than it leaves room for.
float SnakeRoleCtr::LabelLift() const {
    if (!Crown || !Crown->IsActiveSelf() || Crown->ChildCount() == 0) return 0;
    // A crown 0.5 above the room allowed, on a snake of scale 2, lifts the label by 1. A lower
    // crown gives 0 rather than pulling the label down.
    return std::max(0.0f, Crown->Child(0).LocalPosition().y - CrownRoomUnderLabel) * snakeRole->Scale();
}

// A head that grows into a taller look lifts its crown with it.
void SnakeRoleCtr::PlaceCrown() {
    if (Crown && Crown->ChildCount() > 0) Crown->Child(0).SetLocalPosition(CrownPlace(snakeRole->ShownSkin()));
}

}  // namespace ravlo
