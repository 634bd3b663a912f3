// The HUDs of the five modes, and what only some of them have.
#pragma once

#include "framework/tables/config_ctr.h"
#include "ui/match/match_hud.h"

namespace ravlo {

// With a clock, and so with offers of extra time.
class TimedHud : public MatchHud {
public:
    void GameTimeUpdateCtrEvent(int time);
    void GameAddGameTimeCtrEvent(GameMode gameMode, int addCount);

    RAVLO_HANDLERS(MatchHud, GameTimeUpdateCtrEvent, GameAddGameTimeCtrEvent);

protected:
    using MatchHud::MatchHud;
};

// With a kill counter and the stage's boss, whom the player meets when the time is up.
class StageHud : public TimedHud {
public:
    void OnOpend(const ParamList& param) override;

    void GameKillUpdateCtrEvent(int count);
    void BossLevelUpdateCtrEvent(int level) { SetText("gm_bosslevelTxt", level); }

    RAVLO_HANDLERS(TimedHud, GameKillUpdateCtrEvent, BossLevelUpdateCtrEvent);

protected:
    using TimedHud::TimedHud;

private:
    void Route(GameResultReason reason, const ResultRows& rows) override;
    virtual void LeaveForShowdown(const ParamList& param) const = 0;

    GamingData gamingData;
};

// The classic match may also offer each pre-match boost that was not taken.
class GamingUICtr final : public StageHud {
public:
    GamingUICtr() : StageHud(GameMode::Classic) {}

    void gm_magnetPropBtnClickEvent() { OfferBoost("gm_magnetPropBtn", "MagnetProp", UIEventEnum::AddMagnet); }
    void gm_speedPropBtnClickEvent() { OfferBoost("gm_speedPropBtn", "SpeedProp", UIEventEnum::AddSpeed); }

    RAVLO_HANDLERS(StageHud, gm_magnetPropBtnClickEvent, gm_speedPropBtnClickEvent);

private:
    void ShowOffers() override;
    void LeaveForShowdown(const ParamList& param) const override;
    void OfferBoost(std::string_view button, std::string_view adType, std::string_view event);
};

class GamingBimbalUICtr final : public StageHud {
public:
    GamingBimbalUICtr() : StageHud(GameMode::Bimbal) {}

private:
    void LeaveForShowdown(const ParamList& param) const override;
};

// Only a death ends an endless match.
class GamingEndlessUICtr final : public MatchHud {
public:
    GamingEndlessUICtr() : MatchHud(GameMode::Endless) {}

private:
    void Route(GameResultReason reason, const ResultRows& rows) override {
        if (reason == GameResultReason::BeEat) MatchHud::Route(reason, rows);
    }
};

class GamingBountyUICtr final : public TimedHud {
public:
    GamingBountyUICtr() : TimedHud(GameMode::Bounty, BountyConfigCtr::GetLevelScoreScale) {}
};

// The city keeps a record of the player's best final place.
class GamingCityUICtr final : public TimedHud {
public:
    GamingCityUICtr() : TimedHud(GameMode::City, CityConfigCtr::GetLevelScoreScale) {}

private:
    static constexpr int Unranked = 999;

    void OnPlace(int place) override { _minRank = place; }
    void Route(GameResultReason reason, const ResultRows& rows) override;

    int _minRank = Unranked;
};

}  // namespace ravlo
