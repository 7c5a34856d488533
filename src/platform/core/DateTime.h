// A reading of the wall clock, to the millisecond and without a zone, between the years 1 and 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    // The earliest date, 0001-01-01.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static std::optional<DateTime> FromFields(const Fields& fields);
    // Counted from the earliest date, and clamped to the range of dates.
    static DateTime FromMilliseconds(std::int64_t milliseconds);
    // Reads "2024-03-09" or "2024/3/9", optionally followed by " 07:05", ":09" and ".250".
    static std::optional<DateTime> Parse(std::string_view text);

    Fields Split() const;
    std::int64_t Milliseconds() const { return milliseconds; }
    // Midnight of the same day.
    DateTime Date() const;
    // Clamped to the range of dates.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    // Replaces runs of y, M, d, H, m, s and f by that field, padded to the length of the run.
    std::string Format(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};
