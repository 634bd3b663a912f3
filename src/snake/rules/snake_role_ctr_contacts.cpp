// What happens when a head touches something. Each snake applies the rules for its own head only.
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/trigger_box.h"
#include "framework/scenes/prop_item.h"
#include "snake/body/snake_body.h"
#include "snake/rules/snake_role_ctr.h"
#include "snake/tags.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr float PropFlightSeconds = 0.1f;
constexpr float BounceScatterDegrees = 10;

bool TouchesBound(Vec3 point) {
    constexpr Vec3 Min = ConfigCtr::MapBound[3];
    constexpr Vec3 Max = ConfigCtr::MapBound[1];
    // The edges count as touching, and height is ignored.
    return point.x <= Min.x || point.x >= Max.x || point.z <= Min.z || point.z >= Max.z;
}

}  // namespace

void SnakeRoleCtr::OnContact(TriggerBox& other) { TriggerEvent(other.Self()); }

void SnakeRoleCtr::TriggerEvent(Object& other) {
    // A snake at rest applies no contact rules of its own, but a moving one can still kill it or
    // eat its segments.
    if (!snakeRole->IsMoving()) return;
    const std::string& tag = other.Tag();
    if (tag == Tags::SnakeHead) return TouchHead(other);
    if (tag == Tags::SnakeBody || tag == Tags::SnakeTail) return TouchSegment(other);
    if (tag == Tags::SnakeFood) return EatFood(other, true);
    if (tag == Tags::BodyFoods) return EatBodyFood(other, true);
    if (tag == Tags::Prop) return TakeProp(other);
    if (tag == Tags::City) return EatCity(other, true);
}

// Equal levels favour the player.
bool SnakeRoleCtr::CanHarm(const SnakeRoleCtr& other) const {
    if (other.Invincible) return false;
    // At level 10 against 10, the player harms a computer snake (10 >= 10) but the computer snake
    // does not harm the player (10 > 10 fails). One player never harms another.
    return other.IsPlayer ? !IsPlayer && Level > other.Level : Level >= other.Level;
}

// Only the victim need be alive: that is how two equal computer snakes come to kill each other.
void SnakeRoleCtr::TouchHead(Object& head) {
    const auto* other = head.Get<SnakeRoleCtr>();
    if (!other || !other->IsAlive() || !CanHarm(*other)) return;
    // The kill is counted before the signal and the hook, so both receive the new total, and both
    // run before the head is attacked.
    KillHandle(++Kill);
    AttackSnake(Kill);
    snakeRole->AttackHead(head);
}

void SnakeRoleCtr::TouchSegment(Object& segment) {
    const auto* body = segment.Get<SnakeBody>();
    const SnakeRoleCtr* other = body && body->snakeRole ? body->snakeRole->Controller() : nullptr;
    if (!other || other == this || segment.IsDoomed()) return;
    // Asked before CanHarm, so a weaker snake bounces off even an invincible one. At equal levels,
    // a computer snake that touches the player's body neither bounces nor bites.
    if (Level < other->Level) return BounceOff(segment, other->IsPlayer);
    if (!CanHarm(*other)) return;
    if (body->bodyType == BodyType::Tail) return snakeRole->AttackTail(segment);
    snakeRole->AttackBody(segment);
}

// To the side of the segment that the head is on.
void SnakeRoleCtr::BounceOff(const Object& segment, bool otherIsPlayer) {
    if (Rigidity) return;
    const Vec3 right = segment.Right();
    // The sign of the dot product tells the side; a head exactly in line goes to the right.
    const bool isOnTheRight = glm::dot(right, Self().Position() - segment.Position()) >= 0;
    BackMove(isOnTheRight ? right : -right, segment.Position(), otherIsPlayer);
    TurnRigid();
}

void SnakeRoleCtr::TakeProp(Object& prop) {
    // The type is read first because the prop is destroyed when its flight ends. The box goes off
    // so that the prop cannot be taken twice on the way, while its effect starts at once.
    const PropType type = prop.Require<PropItem>().propType;
    GamingManager->Props.Remove(prop);
    prop.Require<TriggerBox>().SetEnabled(false);
    Tween::Move(prop, Self().Position(), PropFlightSeconds).OnComplete([&prop] { prop.Destroy(); });
    EatPropEvent(type);
}

void SnakeRoleCtr::BackMove(Vec3 dir, Vec3 effpos, bool otherIsPlayer) {
    // Steers the body directly, past this class's own MoveRotaDown, which would ignore the bounce
    // of a rigid snake.
    snakeRole->MoveRotaDown(dir);
    if (IsPlayer || otherIsPlayer) {
        ShowBounce(effpos);
    } else {
        // With no effect to show, the hook runs at once. Otherwise ShowBounce calls it after the
        // effect, and only if that was shown.
        BackMoveEvent();
    }
}

Task<> SnakeRoleCtr::ShowBounce(Vec3 position) {
    const bool shown = co_await GamingManager->PlayEffect("Fx/Collision", position, snakeRole->Scale());
    if (shown) BackMoveEvent();
}

void SnakeRoleCtr::BackMove(Vec3 dir, bool otherIsPlayer) {
    // A direction of 90 degrees ends up somewhere from 80 to 100.
    const float yaw = YawOf(dir) + Random::Range(-BounceScatterDegrees, BounceScatterDegrees);
    BackMove(DirectionOfYaw(yaw), Self().Position(), otherIsPlayer);
}

void SnakeRoleCtr::TurnRigid() {
    // A second call neither restarts nor lengthens the lock, so there is one timer at a time.
    if (Rigidity) return;
    Rigidity = true;
    Tween::After(this, ConfigCtr::Rigidity, [this] { Rigidity = false; });
}

void SnakeRoleCtr::CheckMoveOut() {
    Object& head = Self();
    if (!TouchesBound(head.Position())) return;
    head.SetPosition(ClampToMap(head.Position()));
    // A head that stands on the edge would be turned round in every frame.
    if (!snakeRole->IsMoving()) return;
    // Turns the head right round, then lets BackMove steer the same way with some scatter. The
    // lock that follows keeps steering input from sending the snake straight back to the edge.
    const Vec3 back = -head.Forward();
    head.Face(back);
    BackMove(back, false);
    TurnRigid();
}

}  // namespace ravlo
