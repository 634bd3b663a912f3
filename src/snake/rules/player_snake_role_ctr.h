// The player's snake: its sounds, its upgrades and pre-match boosts, and the titles on its label.
#pragma once

#include "snake/rules/snake_role_ctr.h"

namespace ravlo {

class PlayerSnakeRoleCtr : public SnakeRoleCtr {
public:
    // Reads the saved speed upgrade again.
    void UpdateSpeed() { ApplySpeedUpgrade(0); }
    void UpdateTitle();

    // Starts the pre-match magnet, whose effect the manager showed when it was bought.
    void OutMagnetStatr() { StartMagnet(ConfigCtr::OutMagnetTime); }
    // The trail of the pre-match speed boost, for the rest of the snake's life.
    engine::Task<> AddPropSpeedUpEff();

    void EatPropEvent(PropType type) override;
    void DeathEvent(engine::Object& killerHead) override;

    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::Object> TrailFire;
    // The pre-match magnet was bought.
    bool OutPropMagnet = false;

protected:
    void AttackSnake(int kills) override;
    void EatFoodEvent(engine::Object& item) override;
    void LevelUpEvent(int level) override;
    void InitRoleInfoEvent() override { UpdateTitle(); }

    virtual std::string_view EatingSound() const { return "eatfood"; }

private:
    OnceAFrame eatingSoundGate;
};

}  // namespace ravlo
