// What snakes need of the scene they live in: its food, props, player and templates, and someone to tell of a death.
#pragma once

#include "snake/item_list.h"
#include "snake/pooled_scene.h"

namespace ravlo {

class Arena : public PooledScene {
public:
    // The running scene's manager. Throws when that is no arena.
    static Arena& Current();

    // The player's head has just been hidden.
    virtual void PlayerDeathEvent(engine::Object& player) = 0;
    // A computer snake's head has just been doomed; it stays readable until the frame ends.
    virtual void AIDeathEvent(engine::Object& snake, const std::string& nickName, int level) = 0;

    // The head of the player's snake.
    engine::Handle<engine::Object> Player;
    ItemList Foods;
    ItemList Props;
};

// How high above the floor an item of scale 1 lies.
inline constexpr float ItemHeight = 0.536f;

}  // namespace ravlo
