#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/util/tool.h"

namespace ravlo {
namespace {

constexpr int DaysFromMondayToSunday = 6;
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;

}  // namespace

TimeStamp Tool::DateTimeToTimeStamp(DateTime dateTime) {
    if (dateTime.IsValid()) return dateTime.Stamp();
    engine::Log::Warning("获取时间戳失败={0}", "the date lies outside the years 1 to 9999");
    return 0;
}

std::string Tool::DateToString(DateTime dateTime) {
    return fmt::format("{}-{:02}-{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

DateTime Tool::GetDateTimeMonthFirstDay(DateTime dateTime) { return {dateTime.Year(), dateTime.Month(), 1}; }

DateTime Tool::GetDateTimeMonthLastDay(DateTime dateTime) {
    constexpr int LongestMonth = 31;
    const DateTime nextMonth = GetDateTimeMonthFirstDay(GetDateTimeMonthFirstDay(dateTime).AddDays(LongestMonth));
    return DateTime(nextMonth.Stamp() - MillisecondsPerSecond);
}

DateTime Tool::GetDateTimeWeekFirstDayMon() {
    const DateTime now = DateTime::Now();
    return now.AddDays(-now.DaysSinceMonday());
}

DateTime Tool::GetDateTimeWeekLastDaySun(DateTime dateTime) {
    return dateTime.AddDays(DaysFromMondayToSunday - dateTime.DaysSinceMonday());
}

bool Tool::CheckNextDayTime(TimeStamp stamp) { return DateTime(stamp) < DateTime::UtcNow().Date(); }

bool Tool::CheckNextMonthTime(TimeStamp stamp) {
    return DateTime(stamp) < GetDateTimeMonthFirstDay(DateTime::UtcNow());
}

std::string Tool::SecondToStringMinute(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute % MinutesPerHour, seconds % SecondsPerMinute);
}

std::string Tool::SecondToString(int seconds) {
    return fmt::format("{:02}:{}", seconds / SecondsPerMinute / MinutesPerHour, SecondToStringMinute(seconds));
}

}  // namespace ravlo
