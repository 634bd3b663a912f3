// A match against the clock, which may offer extra time before it ends.
#pragma once

#include "modes/match/match.h"
#include "services/sdk_manager.h"

namespace ravlo {

struct TimeLimit {
    // The two remote settings that apply.
    int SDKManager::* seconds;
    int SDKManager::* offers;
    // Whether the last seconds are counted down on the screen.
    bool countsDown = true;
    // Whether a gift pack may lengthen the match.
    bool takesGiftTime = true;
};

class TimedMatch : public Match {
public:
    void GameStartUIEvent() override;
    // Before the start: the clock begins that much higher.
    void AddGameTimeUIEvent(int seconds);
    // The two answers to an offer of extra time.
    void GameAddGameTimeUIEvent(int seconds);
    void GameCancelAddGameTimeUIEvent();

    RAVLO_HANDLERS(Match, AddGameTimeUIEvent, GameAddGameTimeUIEvent, GameCancelAddGameTimeUIEvent);

    const TimeLimit Limit;
    // The whole length in seconds, extra time included.
    int GameTime;
    int GameTimeAddCount = 0;

protected:
    TimedMatch(const MatchRules& rules, const TimeLimit& limit);

    void Tick() override;
    int SecondsPlayed() const override { return GameTime - CurTime; }
    int ListedTime() const override { return GameTime; }
    void OnGiftApplied() override;
    void OnSecondPlayed() override { CheckCountDown(); }

private:
    void CheckCountDown() const;
    void GameTimeResult();
    void GameTimeOut() { End(GameResultReason::TimeOut); }
};

}  // namespace ravlo
