// A timed match for a stage of a ladder: its boss circles the arena, and waits for whoever outlasts the clock.
#pragma once

#include "modes/match/timed_match.h"
#include "modes/skin_preview.h"

namespace ravlo {

class StageMatch : public WithSkinPreview<TimedMatch> {
public:
    void OnOpend(const ParamList& param) override;

    void GameStartUIEvent() override;
    void GamingBaconUIEvent() const;

    RAVLO_HANDLERS(WithSkinPreview, UpSpeedLevelUIEvent, UpMagnetLevelUIEvent, ChangePlaneUIEvent, GamingBaconUIEvent);

protected:
    StageMatch(const MatchRules& rules, const TimeLimit& limit) : WithSkinPreview(rules, limit) {}

    void OnArenaReady() override;

private:
    void PlayerKillEvent(int kills) { SendEventToUI(CtrEventEnum::GameKillUpdate, {kills}); }
};

}  // namespace ravlo
