/*
 * Steers a computer snake according to its Behavior. An idle snake counts down frames and then
 * searches for food; what it finds becomes the target, which it follows until that is hidden or
 * gone, or until it eats something. The two player behaviours steer for the player's head instead,
 * and fall back to idle when WantsToReach refuses.
 */
#include "snake/rules/ai_snake_role_ctr.h"

#include "engine/core/random.h"
#include "framework/util/tool.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr int ItemsPerSearch = 100;
constexpr int FramesDazedByBounce = 180;
constexpr int FullTurn = 360;

}  // namespace

void AISnakeRoleCtr::OnCreate() {
    SnakeRoleCtr::OnCreate();
    ApplySpeedUpgrade(ConfigCtr::AISubLevelUpAddSpeed);
}

void AISnakeRoleCtr::OnUpdate() {
    SnakeRoleCtr::OnUpdate();
    // The count falls only while idle, so from 60 the search comes on the sixtieth idle frame. It
    // is reset before the search, so a search that finds nothing is followed by another full wait.
    if (Behavior == AISnakeBehavior::Idle && --CurTime <= 0) {
        CurTime = FramesBetweenSearches;
        LookFoodBehavior();
    }
    switch (Behavior) {
    case AISnakeBehavior::Idle: break;
    case AISnakeBehavior::LookFood: FollowTarget(); break;
    case AISnakeBehavior::LookPlayer:
    case AISnakeBehavior::ChasingPlayer: FollowPlayer(); break;
    }
}

void AISnakeRoleCtr::RamdomDir() {
    snakeRole->MoveRotaDown(DirectionOfYaw(static_cast<float>(Random::Range(0, FullTurn))));
}

// Starting at a random place in the list spreads the snakes over the arena's food.
void AISnakeRoleCtr::LookFoodBehavior() {
    const ItemList& foods = GamingManager->Foods;
    // The search does not wrap round: with 250 items and a start of 200, only items 200 to 249 are
    // considered. An empty list yields nothing, and the snake stays idle.
    const int start = Random::Range(0, foods.Count());
    Nearest nearest(Self().Position());
    for (int i = start; i < std::min(start + ItemsPerSearch, foods.Count()); ++i) nearest.Consider(foods[i].Get());
    Hunt(nearest.Found());
}

void AISnakeRoleCtr::Nearest::Consider(Object* candidate) {
    if (!candidate) return;
    // Squared distances are enough for comparing. The limit starts at 999,999, so a candidate
    // 1,000 units away is not found.
    const float distance = Tool::Distance(point, candidate->Position());
    if (distance >= squaredDistance) return;
    squaredDistance = distance;
    found = candidate;
}

void AISnakeRoleCtr::Hunt(Object* item) {
    Target = item && item->IsActive() ? item : nullptr;
    Behavior = Target ? AISnakeBehavior::LookFood : AISnakeBehavior::Idle;
}

void AISnakeRoleCtr::FollowTarget() {
    if (Target && Target->IsActive()) return SteerTowards(*Target);
    // CurTime is left alone, so after a lost target the snake waits out the count set at its last
    // search.
    Hunt(nullptr);
}

void AISnakeRoleCtr::FollowPlayer() {
    // A change of skin replaces the player's snake in the middle of a match.
    if (!Playr && GamingManager->Player) Playr = GamingManager->Player->Get<SnakeRoleCtr>();
    if (Playr && WantsToReach(*Playr)) return SteerTowards(Playr->Self());
    // A count of 0 makes the next update search for food at once.
    CurTime = 0;
    Behavior = AISnakeBehavior::Idle;
}

// Small snakes come near a weak player to be eaten; big ones hunt a strong player down.
bool AISnakeRoleCtr::WantsToReach(const SnakeRoleCtr& player) const {
    if (Behavior == AISnakeBehavior::ChasingPlayer) {
        return player.Self().IsActive() && Level >= player.Level && player.Level > ConfigCtr::AIChasingPlayerLevel;
    }
    constexpr float Range = ConfigCtr::AILookPlayerRange;
    // The range is squared to match the distance. A snake that comes to be eaten stops steering
    // once it is within range, whereas the chase above has no such limit.
    const bool isFar = Tool::Distance(Self().Position(), player.Self().Position()) > Range * Range;
    return isFar && Level <= player.Level && player.Level < ConfigCtr::AILookPlayerLevel;
}

void AISnakeRoleCtr::EatFoodEvent(Object&) {
    // Eating any food ends the hunt, whether or not it was the target.
    if (Behavior == AISnakeBehavior::LookFood) Hunt(nullptr);
}

void AISnakeRoleCtr::BackMoveEvent() {
    Hunt(nullptr);
    // The bounce drops the target or the player, then holds off the next search for three times
    // the usual 60 frames.
    CurTime = FramesDazedByBounce;
}

void AISnakeRoleCtr::DeathEvent(Object&) {
    Self().Destroy();
    GamingManager->AIDeathEvent(Self(), NickName, Level);
}

}  // namespace ravlo
