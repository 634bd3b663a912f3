/*
 * Converts between a count of milliseconds and calendar fields with std::chrono, by the same
 * arithmetic whichever clock the count was read from.
 */
#include "framework/util/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/core/clock.h"

namespace ravlo {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(TimeStamp stamp) {
    // Flooring, where a plain division would round towards zero, keeps times before 1970 on their
    // own day: -1 falls on 1969-12-31.
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(stamp)));
}

TimeStamp StampOf(chrono::sys_time<chrono::milliseconds> time) { return time.time_since_epoch().count(); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : stamp(StampOf(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
                    chrono::seconds(second))) {}

DateTime DateTime::UtcNow() { return DateTime(engine::Clock::Now()); }

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = stamp / MillisecondsPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is added to the full stamp, so the milliseconds dropped for localtime_r survive.
    // Two hours east of UTC adds 7,200,000.
    return DateTime(stamp + local.tm_gmtoff * MillisecondsPerSecond);
}

bool DateTime::IsValid() const { return *this >= DateTime(1, 1, 1) && *this < DateTime(10000, 1, 1); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(stamp)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(stamp)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(stamp)).day()}); }

int DateTime::DaysSinceMonday() const {
    // Subtracting weekdays wraps round to 0 to 6, so Sunday gives 6 and not -1.
    return static_cast<int>((chrono::weekday(DayOf(stamp)) - chrono::Monday).count());
}

DateTime DateTime::Date() const { return DateTime(StampOf(DayOf(stamp))); }

}  // namespace ravlo
