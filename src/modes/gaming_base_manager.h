// The base of the match managers and of the menu's: an arena with a camera, match data and a match state.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "snake/arena.h"

namespace engine {
class Camera;
}

namespace ravlo {

class GamingBaseManager : public Arena {
public:
    // The state changes only through the next three, so that an override sees every change.
    GameState State() const { return gameState; }
    virtual void GameStart() { gameState = GameState::Start; }
    virtual void GameResult() { gameState = GameState::Result; }
    virtual void GameStop() { gameState = GameState::Stop; }

    void PlayerDeathEvent(engine::Object& /*player*/) override { GameStop(); }
    void AIDeathEvent(engine::Object& /*snake*/, const std::string& /*nickName*/, int /*level*/) override {}

    engine::Handle<engine::Object> MainCamera;
    engine::Handle<engine::Camera> camera;
    // The pooled food template, once the first food has been spawned.
    engine::Handle<engine::Object> FoodPrefab;
    GamingData gamingData;

private:
    GameState gameState = GameState::Read;
};

}  // namespace ravlo
