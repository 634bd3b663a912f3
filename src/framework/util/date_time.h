// A calendar date and time of day to the millisecond. It is a plain clock reading and belongs to no time zone.
#pragma once

#include <compare>
#include <cstdint>

namespace ravlo {

// Milliseconds since 1970-01-01 00:00.
using TimeStamp = std::int64_t;

inline constexpr TimeStamp NoTimeStamp = -1;
inline constexpr std::int64_t MillisecondsPerSecond = 1000;
inline constexpr std::int64_t MillisecondsPerHour = 60 * 60 * MillisecondsPerSecond;
inline constexpr std::int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;

// A length of time, counted in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) {
        return {milliseconds * TicksPerMillisecond};
    }
    constexpr std::int64_t TotalSeconds() const { return Ticks / TicksPerMillisecond / MillisecondsPerSecond; }

    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(TimeStamp stamp) : stamp(stamp) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    // What the device's own clock reads.
    static DateTime Now() { return UtcNow().ToLocal(); }
    // What that clock reads when UTC reads this.
    DateTime ToLocal() const;

    constexpr TimeStamp Stamp() const { return stamp; }
    // Whether it lies within the years 1 to 9999.
    bool IsValid() const;

    int Year() const;
    int Month() const;  // from 1
    int Day() const;    // from 1
    int DaysSinceMonday() const;

    // The midnight at which this day began.
    DateTime Date() const;
    constexpr DateTime AddDays(int days) const { return DateTime(stamp + days * MillisecondsPerDay); }

    auto operator<=>(const DateTime&) const = default;

private:
    TimeStamp stamp = 0;
};

}  // namespace ravlo
