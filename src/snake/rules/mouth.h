// The flight of something eaten into the player's mouth.
#pragma once

#include "engine/motion/tween.h"
#include "snake/body/snake_role.h"

namespace ravlo {

// Calls `step(mouth, fraction flown)` in each frame of the flight while the eater exists. The flight belongs to the
// item, so it ends whatever becomes of the eater.
template <class Step>
engine::Tween FlyToMouth(engine::Object& item, engine::Handle<SnakeRole> eater, Step step) {
    constexpr float Seconds = 0.5f;
    return engine::Tween::Number(item, 0, 1, Seconds, [eater, step = std::move(step)](float flown) {
        if (eater) step(eater->Self().Position() + eater->Self().Forward() * eater->BodyDistance(), flown);
    });
}

}  // namespace ravlo
