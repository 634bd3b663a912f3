// The body of an arena snake, on its head: the chain of segments, how it moves and grows, and what a bite does to it.
// When any of that happens is for the SnakeRoleCtr beside it to say. Distances are per frame.
#pragma once

#include <algorithm>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "framework/tables/config_ctr.h"
#include "snake/arena.h"
#include "snake/body/position_history.h"
#include "snake/body/role_base.h"
#include "snake/body/snake_states.h"
#include "snake/body/tiers.h"
#include "snake/once_a_frame.h"

namespace engine {
class Animator;
}

namespace ravlo {

class SnakeRoleCtr;

class SnakeRole : public RoleBase {
public:
    // {length, skin, starting level, isScale[, exact length]}. Builds the chain once the skin's templates are there,
    // and then raises LoadComplete. Without isScale the snake keeps its templates' size until it is next rescaled.
    void Init(const ParamList& param) override;

    int Length() const { return static_cast<int>(Bodys.size()); }
    // The tail, or the head if there is no chain.
    engine::Object& Last() const { return Bodys.empty() ? Self() : *Bodys.back(); }

    // --- Moving ---

    float Speed() const {
        const float bySize = 1 + ConfigCtr::LevelUpScaleParam * AddScaleNum;
        return std::min(ConfigCtr::maxspeed, LevelSpeedUp + OutPropSpeedUp * SpeedUp * speed * bySize);
    }
    float Scale() const { return 1 + AddScaleNum; }
    float BodyDistance() const { return bodyDistance * Scale(); }
    // In the state "Move", with game time running.
    bool IsMoving() const { return inMoveState && engine::Time::Scale() > 0; }

    void MoveRotaDown(engine::Vec3 move);
    // Keeps the present course.
    void MoveRotaUp();
    // Call it after a change of speed or size, so that the segments keep their spacing.
    void ResetBodyGap();

    // --- Growing ---

    void AddLength(int count);
    // Before the match: unscaled spacing, and the segments keep their templates' size.
    void OutAddLength(int count);
    // The head grows at once and the chain with its next update, however many steps a frame brings.
    void AddScale(float num);
    // Grows without showing it.
    void AddScaleValue(float num) { AddScaleNum = std::min(AddScaleNum + num, MaxScaleNum); }
    void ApplyScale();
    // Lays the chain straight behind the head, as far apart as its size calls for, and forgets where it has been.
    void StretchOut();
    engine::Task<> ChangeSkinBody(int tier);
    // The head's model that is shown; none on a head without models.
    const engine::Object* ShownSkin() const;
    // Sends a swallow down the chain.
    void EatFood();
    virtual void EatFoodEvent();

    // --- Biting and being bitten ---

    void AttackHead(engine::Object& victimHead);
    void AttackBody(engine::Object& segment);
    void AttackTail(engine::Object& segment) { AttackBody(segment); }
    // Turns the chain into food from that segment on, and gives the stump a new tail.
    void BeAttack(engine::Object& attackerHead, engine::Object& segment);
    void CreateFood() { DropFood(Self().Position()); }
    // Leaves a piece, named after the snake's level, above that point of the floor.
    void DropFood(engine::Vec3 position);
    void CreateSplashEff(engine::Vec3 position) const;

    // The controller beside it, or null.
    SnakeRoleCtr* Controller();

    void OnCreate() override;
    void OnEnable() override { PlayIdle(); }
    void OnDisable() override { PlayIdle(); }
    void OnUpdate() override;
    void OnDestroy() override { DestroyChain(Bodys); }

    int SkinIndex = 0;
    // The tier that it shows.
    int ChangeSkinIndex = 0;
    int InitLevel = 0;
    bool IsPlayer = false;

    float speed = ConfigCtr::playerspeed;
    float SpeedUp = 1;         // factor of props, boosts and revival
    float OutPropSpeedUp = 1;  // factor of the pre-match boost
    float LevelSpeedUp = 0;    // what the speed upgrade adds
    float AddScaleNum = 0;
    float MaxScaleNum = ConfigCtr::MaxScaleNum;
    int MaxBodyCount = ConfigCtr::MaxBodyCount;
    float bodyDistance = ConfigCtr::bodyDistance;
    // Entries of the history for each segment.
    int BodyGap = ConfigCtr::BodyGap;

    // The wanted heading.
    engine::Vec3 MovePos{0};
    PositionHistory PositionList;
    Chain Bodys;
    HeadSkins Skins;

    engine::Handle<engine::Object> SnakeBodyPrefab;
    engine::Handle<engine::Object> SnakeTailPrefab;
    engine::Handle<engine::Object> FoodPrefab;
    engine::Handle<SnakeStateController> StateController;
    engine::Handle<Arena> GamingManager;
    engine::Signal<> LoadComplete;

protected:
    virtual std::string FoodTemplate() const { return "FoodGroup/SnakeFood" + std::to_string(SkinIndex); }

private:
    friend class SnakeStateMove;

    engine::Task<> Load(int length, bool isScale);
    void InitBody(int length, bool isScale);
    void InitPosList() { PositionList.Seed(Bodys, Self(), BodyGap, BodyGap / 2); }
    void Advance();
    void PlayIdle() const;

    void Lengthen(int count, bool isScale);
    void AppendNew(BodyType type, bool isScale);
    void Append(engine::Object& segment, BodyType type, bool isScale);
    void CreateChangeSkinBody(engine::Object& segment, BodyType type) const { tierMeshes.Dress(segment, type); }
    void ShowSwallow(int crest);
    void RemoveLast();

    engine::Handle<SnakeRoleCtr> snakeRoleCtr;
    engine::Handle<engine::Animator> animator;
    TierMeshes tierMeshes;
    OnceAFrame swallowGate;
    bool inMoveState = false;
    bool chainNeedsScaling = false;
};

// Drops coins, whatever its skin.
class BountySnakeRole final : public SnakeRole {
protected:
    std::string FoodTemplate() const override { return "FoodGroup/CoinFood"; }
};

class CitySnakeRole final : public SnakeRole {};
class FightSnakeRole final : public SnakeRole {};

// Marks an object as food.
class SnakeFood final : public engine::Component {};

// The nearest point of the arena at the same height.
inline engine::Vec3 ClampToMap(engine::Vec3 point) {
    constexpr engine::Vec3 Min = ConfigCtr::MapBound[3];
    constexpr engine::Vec3 Max = ConfigCtr::MapBound[1];
    return {std::clamp(point.x, Min.x, Max.x), point.y, std::clamp(point.z, Min.z, Max.z)};
}

}  // namespace ravlo
