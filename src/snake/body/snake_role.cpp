// How a snake is built and how it moves.
#include "snake/body/snake_role.h"

#include "engine/motion/animator.h"
#include "snake/body/head.h"
#include "snake/body/snake_body.h"
#include "snake/rules/snake_role_ctr.h"

namespace ravlo {
namespace {

using namespace engine;

// How far apart running segments of scale 1 are.
constexpr float RunningSpacing = 3.47f / 3;
// Bounds the history of a snake that barely moves.
constexpr float WidestGap = 1000;

}  // namespace

// This has to run before Init, since Load asks GamingManager for the templates and drives the
// StateController that is added here.
void SnakeRole::OnCreate() {
    animator = Self().Get<Animator>();
    PositionList.PushFront(Self().Position());
    GamingManager = Arena::Current();
    Skins = FindHeadSkins(Self());
    StateController = Self().Add<SnakeStateController>();
    ResetBodyGap();
}

void SnakeRole::Init(const ParamList& param) {
    SkinIndex = param.Get<int>(1);
    InitLevel = param.Get<int>(2);
    const bool isScale = param.Get<bool>(3);
    // An exact length in the fifth parameter wins. Otherwise the snake gets its base length plus
    // one segment for each AddLengthExp levels.
    const int length = param.GetOr(4, param.Get<int>(0) + InitLevel / ConfigCtr::AddLengthExp);
    AddScaleValue(static_cast<float>(InitLevel) * ConfigCtr::LevelAddScale);
    if (isScale) ApplyScale();
    // The gap depends on speed and on the head's scale, so it is worked out after scaling and
    // before Load, which seeds the history with it.
    ResetBodyGap();
    Load(std::min(length, MaxBodyCount), isScale);
}

Task<> SnakeRole::Load(int length, bool isScale) {
    // Stops at the first template that cannot be had, without asking for the others.
    const Handle<Object> body = co_await GamingManager->GetPrefabPoolObj(BodyTemplate(SkinIndex));
    if (!body) co_return;
    const Handle<Object> tail = co_await GamingManager->GetPrefabPoolObj(TailTemplate(SkinIndex));
    if (!tail) co_return;
    const Handle<Object> food = co_await GamingManager->GetPrefabPoolObj(FoodTemplate());
    if (!food) co_return;
    // The templates are stored only once all three are there. Until then SnakeBodyPrefab is empty,
    // and Lengthen takes that as a sign to do nothing.
    SnakeBodyPrefab = body;
    SnakeTailPrefab = tail;
    FoodPrefab = food;
    // Set before InitBody raises LoadComplete, so that a state chosen by a listener is not
    // overwritten.
    StateController->ChangeState(SnakeStateEnum::Idle);
    InitBody(length, isScale);
    InitPosList();
}

void SnakeRole::InitBody(int length, bool isScale) {
    Bodys = BuildChain(Self(), *SnakeBodyPrefab, *SnakeTailPrefab, length, isScale ? BodyDistance() : bodyDistance);
    if (isScale) ScaleChain(Bodys, Scale());
    // The snake may have reached a tier while its templates were loading.
    tierMeshes.Dress(Bodys);
    LinkChain<SnakeBody>(Bodys, Self());
    LoadComplete();
}

void SnakeRole::StretchOut() {
    const Object* front = &Self();
    for (const Handle<Object> segment : Bodys) {
        PlaceBehind(*segment, *front, BodyDistance());
        front = segment.Get();
    }
    // The new gap must be there before InitPosList spaces the entries by it.
    ResetBodyGap();
    PositionList = {};
    // With no chain, Seed adds nothing; this point, then the head's own, keeps the history from
    // being empty.
    PositionList.PushFront(Last().Position());
    InitPosList();
}

// Only the direction counts, and height is dropped to keep the head level: (3, 5, 4) becomes (0.6,
// 0, 0.8).
void SnakeRole::MoveRotaDown(Vec3 move) { MovePos = Normalized(Vec3(move.x, 0, move.z)); }

void SnakeRole::MoveRotaUp() {
    const Vec3 forward = Self().Forward();
    MovePos = {forward.x, 0, forward.z};
}

// The gap is the wanted spacing counted in steps. At scale 1 with a step of 0.1 it is 1.157 / 0.1,
// cut to 11 entries. A step of zero keeps the old gap instead of dividing by it, and the lower
// bound of 1 matters because Seed divides by the gap.
void SnakeRole::ResetBodyGap() {
    const float step = Speed();
    if (step > 0)
        BodyGap = static_cast<int>(std::clamp(Self().LocalScale().z * RunningSpacing / step, 1.0f, WidestGap));
}

void SnakeRole::Advance() {
    Object& head = Self();
    const float step = Speed();
    // Recorded before the head moves, so the newest entry lies one step behind it.
    PositionList.PushFront(head.Position());
    head.SetPosition(head.Position() + head.Forward() * step);
    // Turning after the move means that a new heading takes effect with the next step.
    head.Face(MovePos);
    // The history may run one gap beyond the chain before it is cut, so it is not trimmed at each
    // step. With no chain the second argument is negative, and Trim still keeps one entry.
    PositionList.Trim(BodyGap * (Length() + 1), BodyGap * (Length() - 1));
    // The first slot, half a gap, must match the one InitPosList seeds with, or the chain would
    // jerk as it sets off. The step doubles as the factor, so faster snakes pull their segments in
    // more tightly.
    FollowHistory(Bodys, head, PositionList, BodyGap / 2, BodyGap, step);
}

void SnakeRole::PlayIdle() const {
    if (animator) animator->Play(IdleClip);
}

SnakeRoleCtr* SnakeRole::Controller() {
    // Looked up on demand and retried until found, so the controller may be added after this
    // component.
    if (!snakeRoleCtr) snakeRoleCtr = Self().Get<SnakeRoleCtr>();
    return snakeRoleCtr.Get();
}

}  // namespace ravlo
