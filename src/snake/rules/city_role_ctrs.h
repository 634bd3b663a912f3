// The controllers of the city, where everything that a snake is too small to eat is a wall.
#pragma once

#include <vector>

#include "snake/rules/ai_snake_role_ctr.h"
#include "snake/rules/player_snake_role_ctr.h"

namespace ravlo {

// Turns a head that has entered the box away from the box's object, and answers the direction of its bounce.
engine::Vec3 TurnOutOf(const engine::TriggerBox& box, engine::Object& head);

template <class Controller>
class CityRules : public Controller {
protected:
    void CityCheck() override;
    // The city's boxes near the head, oldest first. The list holds until the next call.
    const std::vector<engine::TriggerBox*>& CityWithin(float radius);

private:
    engine::Layers cityLayer = engine::LayerNamed("City");
    std::vector<engine::TriggerBox*> nearby;
};

class CityAISnakeRoleCtr final : public CityRules<AISnakeRoleCtr> {
public:
    // Makes for the nearest city object, whether or not it can eat it.
    void LookFoodBehavior() override;
};

class CityPlayerSnakeRoleCtr final : public CityRules<PlayerSnakeRoleCtr> {
protected:
    // Its first building brings out the outlines.
    void EatCityEvent(const CityData& kind) override;

private:
    bool _hadEatCity = false;
};

}  // namespace ravlo
