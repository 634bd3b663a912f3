/*
 * Decides when a period has ended and keeps the records that depend on it. KeepBest and Add go
 * through Current first, so an old score is zeroed before a new one is compared or added.
 */
#include "framework/saves/period_record.h"

#include "framework/util/tool.h"

namespace ravlo {

bool IsPeriodOver(Period period, TimeStamp stamp) {
    if (stamp == NoTimeStamp) return false;
    switch (period) {
    case Period::Day: return Tool::CheckNextDayTime(stamp);
    // Moved to the Sunday that closes its week, a Wednesday stamp is over once Monday begins.
    case Period::Week: return Tool::CheckNextDayTime(Tool::GetDateTimeWeekLastDaySun(DateTime(stamp)).Stamp());
    case Period::Month: return Tool::CheckNextMonthTime(stamp);
    }
    return false;
}

int PeriodRecord::Current() const {
    PlayerInfoMode saved;
    if (IsPeriodOver(period, saved.GetItem(time))) {
        saved.SetItem(value, 0);
        saved.StampNow(time);
    }
    return saved.GetItem(value);
}

int PeriodRecord::KeepBest(int score) const {
    const int best = Current();
    // With a best of 40, a score of 55 adds 15.
    return score > best ? Add(score - best) : best;
}

int PeriodRecord::Add(int amount) const {
    Current();
    PlayerInfoMode saved;
    saved.StampNow(time);
    return saved.AddItem(value, amount);
}

}  // namespace ravlo
