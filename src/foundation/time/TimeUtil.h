// Reads the device's clock, and compares dates by the days and months between them.
#pragma once

#include "platform/core/DateTime.h"

namespace LocalApplication {

// Every option gives the device's clock.
enum class GetTimeOption { ServerOnly, ServerOrLocal, Local };

namespace TimeUtil {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;

// A date that knows its zone. A plain DateTime counts as local, and an option stands for now.
struct Moment {
    enum class Kind { Local, Utc };

    Moment(DateTime date, Kind kind = Kind::Local) : date(date), kind(kind) {}
    Moment(GetTimeOption option);

    // By the offset that the device's zone has now.
    DateTime ToLocal() const;

    DateTime date;
    Kind kind;
};

inline const Moment Jan1st1970{DateTime(1970, 1, 1), Moment::Kind::Utc};

DateTime GetCurrentTime(GetTimeOption option = GetTimeOption::Local);
// Local time since the year 1.
std::int64_t TickCount(GetTimeOption option = GetTimeOption::Local);
double Seconds(GetTimeOption option = GetTimeOption::Local);
// UTC since 1970.
std::int64_t CurrentTimeMillis();
// The pattern is that of DateTime::Format.
std::string NowToString(std::string_view format, GetTimeOption option = GetTimeOption::Local);

// That time of day, so many days after the date, in the date's own zone or in the local one.
Moment GetAfterDay(Moment dt, int after, int hour, int minute, int second);
Moment GetAfterDayMidtime(Moment dt, int after);
Moment GetLocalAfterDayMidtime(Moment dt, int after);

// Strictly later.
bool IsAfter(Moment before, Moment after);
// So many midnights, or starts of a month, lie between the two.
bool IsAfterDay(Moment before, int dayCount, Moment after);
bool IsLocalAfterDay(Moment before, int dayCount, Moment after);
bool IsAfterMonth(Moment before, int monthCount, Moment after);
inline bool IsAfterDay(Moment before, Moment after) {
    return IsAfterDay(before, 1, after);
}
inline bool IsLocalAfterDay(Moment before, Moment after) {
    return IsLocalAfterDay(before, 1, after);
}
inline bool IsAfterMonth(Moment before, Moment after) {
    return IsAfterMonth(before, 1, after);
}

}  // namespace TimeUtil
}  // namespace LocalApplication
