// A saved score or count that starts again from zero every UTC day, week (Monday to Sunday) or month.
#pragma once

#include "framework/saves/player_info_mode.h"

namespace ravlo {

enum class Period { Day, Week, Month };

// Whether the period in which the stamp was taken has ended. Never true of NoTimeStamp.
bool IsPeriodOver(Period period, TimeStamp stamp);

// Every operation first zeroes a record whose period is over, and returns the value that then stands.
struct PeriodRecord {
    int Current() const;
    int KeepBest(int score) const;
    int Add(int amount) const;

    IntKey value;
    StampKey time;
    Period period;
};

namespace records {

inline constexpr PeriodRecord DayLevel{PlayerInfoMode::DayLevelScore, PlayerInfoMode::DayLevelScoreTime, Period::Day};
inline constexpr PeriodRecord MonthLevel{PlayerInfoMode::LevelScore, PlayerInfoMode::LevelScoreTime, Period::Month};
inline constexpr PeriodRecord MonthKills{PlayerInfoMode::KillScore, PlayerInfoMode::KillScoreTime, Period::Month};

inline constexpr PeriodRecord Endless{PlayerInfoMode::EndlessScore, PlayerInfoMode::EndlessScoreTime, Period::Week};
inline constexpr PeriodRecord Bounty{PlayerInfoMode::BountyScore, PlayerInfoMode::BountyScoreTime, Period::Week};
inline constexpr PeriodRecord City{PlayerInfoMode::CityScore, PlayerInfoMode::CityScoreTime, Period::Week};

inline constexpr PeriodRecord EndlessPlays{PlayerInfoMode::EndlessCount, PlayerInfoMode::EndlessCountTime, Period::Day};
inline constexpr PeriodRecord BountyPlays{PlayerInfoMode::BountyCount, PlayerInfoMode::BountyCountTime, Period::Day};
inline constexpr PeriodRecord CityPlays{PlayerInfoMode::CityCount, PlayerInfoMode::CityCountTime, Period::Day};

}  // namespace records
}  // namespace ravlo
