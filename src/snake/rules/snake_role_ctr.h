// The rules of the game for one snake, beside its SnakeRole: experience, contacts, eating, props, label and crown.
// The player's and the computer's snakes differ through its hooks.
#pragma once

#include "framework/util/enums.h"
#include "snake/body/snake_role.h"
#include "snake/companions.h"

namespace ravlo {

struct CityData;

class RoleCtrBase : public engine::Component {
public:
    virtual void Init(const ParamList& /*param*/) {}
};

class SnakeRoleCtr : public RoleCtrBase {
public:
    using KillDelegate = engine::Signal<int /*kills*/>;
    using LevelUpDelegate = engine::Signal<int /*level*/, float /*scale*/>;

    // {nickname, level}. The head must have its SnakeRole before it is given a controller.
    void Init(const ParamList& param) override;

    // Neither killed in this frame nor waiting to be revived.
    bool IsAlive() const { return Self().IsActive() && !Self().IsDoomed(); }

    // Ignored while the snake is rigid.
    void MoveRotaDown(engine::Vec3 move);
    void MoveRotaUp() { snakeRole->MoveRotaUp(); }

    // --- Experience ---

    // However many levels it brings, it is one level-up and at most one segment.
    void AddExp(int exp = 1);
    // A point of catch-up, which lengthens half as often, or never.
    void FuZhuAddExp();
    void FuZhuNoLengthAddExp();
    // A point before the match; the growth shows when the manager applies the scale.
    void OutAddExp();

    // --- Label and crown ---

    virtual void UpdateRoleInfo();
    engine::Task<> ShowCrow();
    void HideCrow() { CrownHolder().SetActive(false); }
    engine::Vec3 GetPlayerScale() const;

    // --- Contacts ---

    virtual void TriggerEvent(engine::Object& other);
    virtual void DeathEvent(engine::Object& /*killerHead*/) {}
    // A bounce towards `dir`, with its effect at `effpos` if the player is one of the two.
    void BackMove(engine::Vec3 dir, engine::Vec3 effpos, bool otherIsPlayer);
    // The same a little off `dir`, with the effect at the head.
    void BackMove(engine::Vec3 dir, bool otherIsPlayer);
    // Locks the steering for a moment, unless it is locked already.
    void TurnRigid();

    // --- Eating ---

    void EatFood(engine::Object& item, bool effect);
    void EatBodyFood(engine::Object& item, bool effect);
    virtual void EatCity(engine::Object& item, bool effect);
    // The player's points for dropped food: by the level of who dropped it, and by the starting-level upgrade.
    virtual int GetLevelExp(const engine::Object& item) const;
    virtual int GetInitLevelExp() const;
    // Hides an eaten city object, and later grows it back at `spawnPos`. A group's boxes return together.
    static void ReSpawnCity(engine::Vec3 spawnPos, engine::Object& city, bool isInsideObs);

    // --- Props and boosts. Each starts its own timer, and the first to end switches the state off. ---

    virtual void EatPropEvent(PropType type) { UseProp(type, ConfigCtr::MagnetInitTime); }
    void SpeedUpEff();
    void SpeedUpGamingEff();
    void MangetGamingEff();
    engine::Task<> AddPropMagnetEff();
    engine::Task<> ShowShieldEff();
    void HideShieldEff();

    void OnCreate() override;
    void OnEnable() override { companions.SetActive(true); }
    void OnDisable() override { companions.SetActive(false); }
    void OnUpdate() override;
    void OnContact(engine::TriggerBox& other) override;
    void OnDestroy() override { companions.Destroy(); }

    bool IsPlayer = false;
    std::string NickName = "Player";
    int Level = 1;
    int Exp = 0;
    int Kill = 0;
    // The player's starting-level upgrade.
    int InitLevel = -1;
    int FoodExp = ConfigCtr::FoodExp;
    // The tier last passed to the body.
    int ChangeSkinIndex = 0;

    bool Invincible = false;
    bool Rigidity = false;
    bool Magnet = false;

    engine::Handle<engine::Object> RoleInfo;
    engine::Handle<engine::Object> Crown;
    engine::Handle<engine::Object> Adsorb;
    engine::Handle<engine::Object> Shield;
    engine::Handle<SnakeRole> snakeRole;
    engine::Handle<Arena> GamingManager;

    KillDelegate KillHandle;
    LevelUpDelegate LevelUpHandle;

protected:
    // Every frame, after the arena's bound.
    virtual void CityCheck() {}
    virtual void CityOutlineCheck() {}
    // The snake is big enough for a city object of that kind, and is about to eat it.
    virtual void EatCityEvent(const CityData& /*kind*/) {}
    // After a head-on kill.
    virtual void AttackSnake(int /*kills*/) {}
    virtual void EatFoodEvent(engine::Object& /*item*/) {}
    virtual void LevelUpEvent(int /*level*/) {}
    virtual void BackMoveEvent() {}
    virtual void InitRoleInfoEvent() {}

    // Sets the body's speed from the saved upgrade, less `handicap`.
    void ApplySpeedUpgrade(float handicap);
    // Answers whether the prop took effect.
    bool UseProp(PropType type, float magnetSeconds);
    void StartMagnet(float seconds);

    Companions companions;

private:
    static constexpr int FramesPerWindow = 60;

    int EarnedLevel() const { return Exp / ConfigCtr::LevelExp; }
    void Earn(int exp, int levelsPerSegment);
    void AddLength(int count);
    void LevelUp();
    void OutLevelUp();
    void ReachEarnedLevel();
    void CheckChangeSkin(int level);

    engine::Task<> InitRoleInfo();
    void KeepLabel();
    void RoleInfoTween();
    engine::Object& CrownHolder();
    void PlaceCrown();
    float LabelLift() const;

    bool CanHarm(const SnakeRoleCtr& other) const;
    void TouchHead(engine::Object& head);
    void TouchSegment(engine::Object& segment);
    void BounceOff(const engine::Object& segment, bool otherIsPlayer);
    void TakeProp(engine::Object& prop);
    engine::Task<> ShowBounce(engine::Vec3 position);
    void CheckMoveOut();

    void Swallow(engine::Object& item, int points, bool inPieces, bool effect);
    void DrawIn(engine::Object& item, bool inPieces) const;
    void FinishEating(engine::Object& item, bool effect);
    void EatEff();
    void CycleMagnet();

    engine::Task<> RunFaster(float factor, float seconds);

    // Eat effects shown in this window, and the frames left in it.
    int DevourBallCount = 0;
    int DevourBallTime = 0;
    // Frames to the next magnet sweep.
    int MagnetTime = 0;
    OnceAFrame pulseGate;
    bool labelIsStale = false;
};

// A dropped item is three pieces, each worth an ordinary one to a computer snake.
inline constexpr int PiecesOfBodyFood = 3;

// What that level of the speed upgrade adds to a snake's step.
float SpeedBonus(int upgrade);

// The entry of `table` for the band that `level` falls into.
int ForLevelBand(const LevelBands& table, int level);

// The row of a city object, or of the group that it is a part of; null when there is none.
const CityData* CityKind(const engine::Object& item);
// The level of the snake that dropped this food. Throws if its name is no number.
int DropperLevel(const engine::Object& item);

}  // namespace ravlo
