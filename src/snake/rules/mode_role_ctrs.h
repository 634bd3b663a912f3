// The controllers of the bounty and endless arenas, which differ only in what a snake and its remains are worth.
#pragma once

#include "snake/level_label.h"
#include "snake/rules/ai_snake_role_ctr.h"
#include "snake/rules/player_snake_role_ctr.h"

namespace ravlo {

// A snake shown as money. A bounty rises with every level, so the contact rules hold for bounties as they stand.
template <class Controller>
class BountyRules : public Controller {
public:
    void UpdateRoleInfo() override {
        if (!this->RoleInfo) return;
        LevelLabel::SetText(*this->RoleInfo, "$" + std::to_string(BountyConfigCtr::GetLevelScoreScale(this->Level)));
    }
    int GetLevelExp(const engine::Object& item) const override {
        return ForLevelBand(BountyConfigCtr::BodyFoodExp, DropperLevel(item));
    }
    int GetInitLevelExp() const override { return 0; }
};

class BountyAISnakeRoleCtr final : public BountyRules<AISnakeRoleCtr> {};

class BountyPlayerSnakeRoleCtr final : public BountyRules<PlayerSnakeRoleCtr> {
public:
    BountyPlayerSnakeRoleCtr() { FoodExp = BountyConfigCtr::FoodExp; }

protected:
    std::string_view EatingSound() const override { return "eatcoin"; }
};

// Dropped food is worth the same whatever the starting-level upgrade.
template <class Controller>
class EndlessRules : public Controller {
public:
    int GetInitLevelExp() const override { return PiecesOfBodyFood * ConfigCtr::FoodExp; }
};

class EndlessAISnakeRoleCtr final : public EndlessRules<AISnakeRoleCtr> {};
class EndlessPlayerSnakeRoleCtr final : public EndlessRules<PlayerSnakeRoleCtr> {};

}  // namespace ravlo
