/*
 * Builds a dragon from two pooled templates and makes it wave on the spot. Init starts a load that
 * runs on by itself, and updates do nothing until it has laid out the points and built the chain.
 * Each update then moves the points, sets the head on the first and lets every segment follow the
 * piece in front. The label and the magnet effect come from tasks of their own and are kept as
 * companions.
 */
#include "snake/main_scene_snake.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "snake/body/head.h"
#include "snake/level_label.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr int SpareWavePoints = 30;
constexpr double WaveSpeed = 5;
// One full wave spans 2π / 0.6, about 10.5 units of z. As time is added to z, the wave runs
// towards lower z.
constexpr double WaveRadiansPerUnit = -0.6;
constexpr float HeadTurnShare = 0.1f;
constexpr float SegmentTurnShare = 0.8f;
constexpr float SecondsBetweenBites = 5;

}  // namespace

void MainSceneSnake::Init(const ParamList& param) {
    SkinIndex = param.Get<int>(0);
    Level = param.Get<int>(1);
    Load();
}

Task<> MainSceneSnake::Load() {
    SnakeBodyPrefab = co_await GamingManager->GetPrefabPoolObj(BodyTemplate(SkinIndex));
    SnakeTailPrefab = co_await GamingManager->GetPrefabPoolObj(TailTemplate(SkinIndex));
    // Without both templates IsInit stays false, so the dragon is never animated.
    if (!SnakeBodyPrefab || !SnakeTailPrefab) co_return;
    // The points trail behind the head, one forward vector apart. Segment i reads point i + 1, so
    // there must be more points than segments; a length of 15 gives 46 points.
    for (int i = 0; i <= DefaultLength + SpareWavePoints; ++i) {
        PositionList.push_back(Self().Position() - Self().Forward() * static_cast<float>(i + 1));
    }
    Bodys = BuildChain(Self(), *SnakeBodyPrefab, *SnakeTailPrefab, DefaultLength, BodyDistance);
    ScaleChain(Bodys, 1);
    BiteNowAndThen();
    InitComplete();
    IsInit = true;
    InitRoleInfo();
}

// Each bite schedules the next, and the first comes only after a full wait.
void MainSceneSnake::BiteNowAndThen() {
    Tween::After(this, SecondsBetweenBites, [this] {
        if (auto* animator = Self().Get<Animator>()) animator->Play(BiteClip);
        BiteNowAndThen();
    });
}

Task<> MainSceneSnake::InitRoleInfo() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("ShowcaseRoleInfo");
    if (!pooled) co_return;
    RoleInfo = companions.Add(pooled->Copy(), Self(), Self().LocalScale().z);
    UpdateRoleInfo(Level);
}

void MainSceneSnake::UpdateRoleInfo(int level) {
    Level = level;
    // Added levels are kept apart from Level, so setting a new level does not lose them: level 12
    // with 3 added shows "Lv15".
    if (RoleInfo) LevelLabel::SetLevel(*RoleInfo, Level + Addlevel);
}

void MainSceneSnake::AddLevel(int levels) {
    Addlevel += levels;
    UpdateRoleInfo(Level);
}

Task<> MainSceneSnake::AddSpeed() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/ShowcaseSpeedUp");
    // The flag is tested and set after the wait, so of two calls that waited for the same template
    // only the first attaches a copy. A missing template leaves the flag clear.
    if (pooled && !std::exchange(IsAddSpeed, true)) AttachCopy(*pooled, Self(), SpeedEffectOffset);
}

Task<> MainSceneSnake::AddMagnet() {
    const Handle<Object> pooled = co_await GamingManager->GetPrefabPoolObj("Fx/ShowcaseAdsorb");
    if (pooled && !std::exchange(IsAddMagnet, true)) Adsorb = companions.Add(pooled->Copy(), Self(), 1);
}

void MainSceneSnake::OnUpdate() {
    if (!IsInit) return;
    for (Vec3& point : PositionList) {
        // Only x is rewritten, while y and z stay as the load laid them out, so the dragon
        // slithers without travelling.
        point.x = static_cast<float>(std::sin((point.z + WaveSpeed * Time::Now()) * WaveRadiansPerUnit));
    }
    // The head must move first, because the chain starts from its new position and rotation.
    MoveHead();
    MoveChain();
    if (RoleInfo) RoleInfo->SetPosition(Self().Position());
    KeepWith(Adsorb, Self());
}

// The head turns against the wave, which keeps its face to the player.
void MainSceneSnake::MoveHead() {
    Object& head = Self();
    head.SetPosition(PositionList[0]);
    const float yaw = YawOf(PositionList[0] - PositionList[1]);
    head.SetRotation(Blend(head.Rotation(), FromEuler({0, -yaw, 0}), HeadTurnShare));
}

void MainSceneSnake::MoveChain() {
    const Vec3 forward = Self().Forward();
    Vec3 front = Self().Position();
    for (size_t i = 0; i < Bodys.size(); ++i) {
        // The place is midway between a spot just behind the piece in front and the segment's own
        // wave point. If the first has x = 2 and the second x = 0, the segment goes to x = 1. The
        // result becomes the next segment's front, so the loop must run from head to tail.
        const Vec3 place = (front - forward + PositionList[i + 1]) / 2.0f;
        Bodys[i]->SetPosition(place);
        Bodys[i]->SetRotation(Blend(Self().Rotation(), YawRotation(front - place), SegmentTurnShare));
        front = place;
    }
}

void MainSceneSnake::OnDestroy() {
    DestroyChain(Bodys);
    companions.Destroy();
}

}  // namespace ravlo
