#include "foundation/time/TimeUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Clock.h"

namespace LocalApplication::TimeUtil {

Moment::Moment(GetTimeOption option) : Moment(GetCurrentTime(option)) {}

DateTime Moment::ToLocal() const {
    if (kind == Kind::Local) return date;
    // The two clocks are read a moment apart, and zones differ by whole minutes.
    const double minutesAhead = std::round(Clock::Get().Now().SecondsSince(Clock::Get().UtcNow()) / 60);
    return date.AddSeconds(minutesAhead * 60);
}

DateTime GetCurrentTime(GetTimeOption) {
    return Clock::Get().Now();
}

std::int64_t TickCount(GetTimeOption option) {
    return GetCurrentTime(option).Milliseconds() * TicksPerMillisecond;
}

double Seconds(GetTimeOption option) {
    return GetCurrentTime(option).SecondsSince(DateTime());
}

std::int64_t CurrentTimeMillis() {
    return Clock::Get().UtcNow().Milliseconds() - Jan1st1970.date.Milliseconds();
}

std::string NowToString(std::string_view format, GetTimeOption option) {
    return GetCurrentTime(option).Format(format);
}

Moment GetAfterDay(Moment dt, int after, int hour, int minute, int second) {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    const auto day = dt.date.Split();
    return {DateTime(day.year, day.month, day.day, hour, minute, second).AddSeconds(after * SecondsPerDay),
            dt.kind};
}

Moment GetAfterDayMidtime(Moment dt, int after) {
    return GetAfterDay(dt, after, 0, 0, 0);
}

Moment GetLocalAfterDayMidtime(Moment dt, int after) {
    return GetAfterDayMidtime(dt.ToLocal(), after);
}

bool IsAfter(Moment before, Moment after) {
    return after.ToLocal() > before.ToLocal();
}

bool IsAfterDay(Moment before, int dayCount, Moment after) {
    return IsAfter(GetAfterDayMidtime(before, dayCount), after);
}

bool IsLocalAfterDay(Moment before, int dayCount, Moment after) {
    return IsAfter(GetLocalAfterDayMidtime(before, dayCount), after);
}

bool IsAfterMonth(Moment before, int monthCount, Moment after) {
    const auto from = before.date.Split();
    const std::int64_t months = std::int64_t{from.year} * 12 + from.month - 1 + monthCount;
    return IsAfter(
        {DateTime(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1), before.kind}, after);
}

}  // namespace LocalApplication::TimeUtil
