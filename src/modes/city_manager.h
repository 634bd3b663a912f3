// A town to devour in place of the open arena: twelve snakes, no food but the town itself, and obstacles.
#pragma once

#include "modes/match/timed_match.h"

namespace ravlo {

class CityManager final : public TimedMatch {
public:
    CityManager();

    RAVLO_HANDLERS(TimedMatch, UpInitLevelUIEvent, UpSpeedLevelUIEvent, UpMagnetLevelUIEvent);

    engine::Handle<engine::Object> MapObj;

private:
    int CatchUpSecond() const override { return CurTime; }
    int ListedTime() const override { return ConfigCtr::GameTime; }

    engine::Task<> InitGround() override;
    engine::Vec3 PlayerStart() override;
    std::vector<engine::Vec3> RivalStarts() override;
    engine::Vec3 RespawnPoint() override;

    void OnZoomChanged() override;

    engine::Task<> InitCity();

    // The map's spawn points that are still in use.
    std::vector<engine::Vec3> posList;
};

}  // namespace ravlo
