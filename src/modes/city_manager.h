// A town to devour in place of the open arena: twelve snakes, no food but the town itself, and obstacles.
#pragma once

#include "engine/physics/trigger_box.h"
#include "modes/match/timed_match.h"

namespace ravlo {

class CityManager final : public TimedMatch {
public:
    CityManager();

    RAVLO_HANDLERS(TimedMatch, UpInitLevelUIEvent, UpSpeedLevelUIEvent, UpMagnetLevelUIEvent);

    engine::Handle<engine::Object> MapObj;

private:
    // Obstacles never move, so their bounds are worked out once.
    struct Obstacle {
        engine::Handle<engine::TriggerBox> box;
        engine::Bounds bounds;
    };

    int CatchUpSecond() const override { return CurTime; }
    int ListedTime() const override { return ConfigCtr::GameTime; }

    engine::Task<> InitGround() override;
    engine::Vec3 PlayerStart() override;
    std::vector<engine::Vec3> RivalStarts() override;
    engine::Vec3 RespawnPoint() override;

    void OnZoomChanged() override;
    void OnMatchFrame() override;

    bool IsGameStart() const { return State() != GameState::Read; }
    engine::Task<> InitCity();
    void ObstaclePlayerCheck();

    std::vector<Obstacle> ObstaclesBoxList;
    // The map's spawn points that are still in use.
    std::vector<engine::Vec3> posList;
};

}  // namespace ravlo
