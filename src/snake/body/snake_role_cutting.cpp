// What a kill or a bite does to the victim's chain.
#include "engine/core/random.h"
#include "snake/body/snake_body.h"
#include "snake/body/snake_role.h"
#include "snake/rules/snake_role_ctr.h"

namespace ravlo {

using namespace engine;

void SnakeRole::AttackHead(Object& victimHead) {
    auto& victim = victimHead.Require<SnakeRole>();
    if (IsPlayer || victim.IsPlayer) victim.CreateSplashEff(victimHead.Position());
    if (!victim.Bodys.empty()) AttackBody(*victim.Bodys.front());
    victimHead.Require<SnakeRoleCtr>().DeathEvent(Self());
    victim.CreateFood();
}

void SnakeRole::AttackBody(Object& segment) {
    const auto* body = segment.Get<SnakeBody>();
    if (!body || segment.IsDoomed() || body->snakeRole.Get() == this) return;
    body->snakeRole->BeAttack(Self(), segment);
}

void SnakeRole::BeAttack(Object& attackerHead, Object& segment) {
    const int bitten = segment.Require<SnakeBody>().Index;
    if (IsPlayer || attackerHead.Require<SnakeRole>().IsPlayer) CreateSplashEff(segment.Position());
    for (int i = bitten; i < Length(); ++i) Bodys[i]->Require<SnakeBody>().CreateFood();
    // One more goes, without food, to make room for the new tail.
    while (Length() > std::max(bitten - 1, 0)) RemoveLast();
    if (!Bodys.empty()) AppendNew(BodyType::Tail, true);
}

void SnakeRole::RemoveLast() {
    Bodys.back()->Destroy();
    Bodys.pop_back();
}

void SnakeRole::DropFood(Vec3 position) {
    constexpr int FullTurn = 360;
    if (!FoodPrefab) return;
    const Quat rotation = FromEuler({0, Random::Range(0, FullTurn), 0});
    Object& food = FoodPrefab->Copy({position + Axis::Up * (ItemHeight * Scale()), rotation});
    food.SetName(std::to_string(Controller() ? Controller()->Level : InitLevel));
    food.SetLocalScale(Scale());
    // The pieces are modelled to face the camera: only their places turn with the heap.
    for (Object* piece : food.Children()) piece->SetRotation(piece->LocalRotation());
    GamingManager->Foods.Add(food);
}

void SnakeRole::CreateSplashEff(Vec3 position) const {
    GamingManager->PlayEffect(SplashTemplate(SkinIndex), position, Scale());
}

}  // namespace ravlo
