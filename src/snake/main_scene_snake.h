// The dragon that slithers in place on the main menu, wearing the player's level and pre-match boosts.
#pragma once

#include "engine/core/signal.h"
#include "snake/arena.h"
#include "snake/body/chain.h"
#include "snake/companions.h"

namespace ravlo {

class MainSceneSnake final : public engine::Component {
public:
    static constexpr float BodyDistance = 1;

    // {skin, level}
    void Init(const ParamList& param);

    // The component's own steps do this work.
    void Tick() {}
    void UnInit() {}

    // That level becomes its own; the label shows it plus the added ones.
    void UpdateRoleInfo(int level);
    void AddLevel(int levels);
    // Each attaches its effect once.
    engine::Task<> AddSpeed();
    engine::Task<> AddMagnet();

    void OnCreate() override { GamingManager = Arena::Current(); }
    void OnEnable() override { companions.SetActive(true); }
    void OnDisable() override { companions.SetActive(false); }
    void OnUpdate() override;
    void OnDestroy() override;

    bool IsInit = false;
    int SkinIndex = 304;
    int DefaultLength = 15;
    int Level = 0;
    int Addlevel = 0;
    bool IsAddSpeed = false;
    bool IsAddMagnet = false;
    Chain Bodys;
    // The points of the wave, head first.
    std::vector<engine::Vec3> PositionList;
    engine::Handle<engine::Object> SnakeBodyPrefab;
    engine::Handle<engine::Object> SnakeTailPrefab;
    engine::Handle<engine::Object> RoleInfo;
    engine::Handle<engine::Object> Adsorb;
    engine::Signal<> InitComplete;

private:
    engine::Task<> Load();
    engine::Task<> InitRoleInfo();
    void BiteNowAndThen();
    void MoveHead();
    void MoveChain();

    engine::Handle<Arena> GamingManager;
    Companions companions;
};

}  // namespace ravlo
