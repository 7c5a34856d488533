/*
 * Keeps a date as milliseconds since 0001-01-01 and converts it to and from calendar fields and
 * text. The constructor and Parse both gather Fields and leave validation to FromFields; Format
 * goes back through Split. FromMilliseconds clamps what arithmetic yields, so the stored count
 * stays between 0 and Latest, and Split can divide without meeting a negative number.
 */
#include "platform/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t DayLength = 86'400'000;
// The last millisecond of the year 9999.
constexpr std::int64_t Latest =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * DayLength - 1;

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

// Takes one of the separators, if any are given, and then a run of digits off the front of the text.
std::string_view TakeDigits(std::string_view& text, std::string_view separators) {
    // Works on a copy, so a failed attempt leaves the text as it was. Parse needs this for its
    // optional parts: after "2024-03-09 " the trailing blank is no hour and is still there for the
    // final check.
    std::string_view rest = text;
    if (!separators.empty()) {
        if (rest.empty() || separators.find(rest.front()) == separators.npos) return {};
        rest.remove_prefix(1);
    }
    const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    if (!digits.empty()) text = rest.substr(digits.size());
    return digits;
}

bool TakeNumber(std::string_view& text, std::string_view separators, int& number) {
    const auto digits = TakeDigits(text, separators);
    if (digits.empty()) return false;
    // A number too large for an int still counts as taken; the -1 then makes FromFields refuse the
    // date.
    if (std::from_chars(digits.begin(), digits.end(), number).ec != std::errc()) number = -1;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto date = FromFields({year, month, day, hour, minute, second, millisecond});
    if (!date) throw std::out_of_range("no such date");
    *this = *date;
}

std::optional<DateTime> DateTime::FromFields(const Fields& f) {
    if (!InRange(f.year, 1, 9999) || !InRange(f.month, 1, 12) || !InRange(f.day, 1, 31) ||
        !InRange(f.hour, 0, 23) || !InRange(f.minute, 0, 59) || !InRange(f.second, 0, 59) ||
        !InRange(f.millisecond, 0, 999))
        return std::nullopt;
    // The range check lets 30 February through; ok() knows the lengths of months and the leap
    // years.
    const auto day = chrono::year(f.year) / f.month / f.day;
    if (!day.ok()) return std::nullopt;
    // At most 86,399,999, which fits an int. 0001-01-02 00:00:01.500 gives 1,500 here and
    // 86,401,500 in all.
    const int timeOfDay = ((f.hour * 60 + f.minute) * 60 + f.second) * 1000 + f.millisecond;
    return FromMilliseconds((chrono::sys_days(day) - FirstDay).count() * DayLength + timeOfDay);
}

DateTime DateTime::FromMilliseconds(std::int64_t milliseconds) {
    DateTime date;
    date.milliseconds = std::clamp<std::int64_t>(milliseconds, 0, Latest);
    return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blank), text.size()));

    Fields f;
    if (!TakeNumber(text, "", f.year) || !TakeNumber(text, "-/", f.month) || !TakeNumber(text, "-/", f.day))
        return std::nullopt;
    if (TakeNumber(text, " T", f.hour)) {
        // An hour without minutes is refused, while seconds may be left out.
        if (!TakeNumber(text, ":", f.minute)) return std::nullopt;
        // The fraction is cut or filled with zeros to three digits: ".5" gives 500, ".1239" gives
        // 123, and none gives 0.
        if (TakeNumber(text, ":", f.second))
            f.millisecond = std::stoi(fmt::format("{:0<3.3}", TakeDigits(text, ".")));
    }
    if (text.find_first_not_of(Blank) != text.npos) return std::nullopt;
    return FromFields(f);
}

DateTime::Fields DateTime::Split() const {
    const chrono::year_month_day date = FirstDay + chrono::days(milliseconds / DayLength);
    const int time = static_cast<int>(milliseconds % DayLength);
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
            time / 3'600'000, time / 60'000 % 60,          time / 1000 % 60,
            time % 1000};
}

DateTime DateTime::Date() const {
    return FromMilliseconds(milliseconds - milliseconds % DayLength);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping before rounding keeps a huge span within what llround and the sum can hold.
    return FromMilliseconds(milliseconds + std::llround(std::clamp<double>(seconds * 1000, -Latest, Latest)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
}

std::string DateTime::Format(std::string_view pattern) const {
    constexpr std::string_view Letters = "yMdHmsf";
    const Fields f = Split();
    const std::array values{f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond};

    std::string text;
    while (!pattern.empty()) {
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const auto field = Letters.find(run.front());
        // The run's length is a minimum width: March under "MM" gives 03, but 2024 under "yy"
        // stays 2024.
        text += field == Letters.npos ? std::string(run) : fmt::format("{:0{}}", values[field], run.size());
        pattern.remove_prefix(run.size());
    }
    return text;
}
