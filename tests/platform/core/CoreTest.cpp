/*
 * Checks the basic value types at their edges: dates, UTF-8 text and enums that know their names.
 */
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Utf8.h"

namespace {
// Values without a number count on from the one before: Sun is 0 and Snow 11.
NAMED_ENUM(Weather, NONE = -1, Sun, Rain = 10, Snow);
}

// An empty expectation means that the text must be refused. A time needs at least hours and
// minutes, and hour 24 does not exist.
TEST(DateTime, ParsesOnlyDatesThatExist) {
    const std::pair<std::string, std::string> cases[] = {
        {"2024-02-29", "2024/02/29 00:00:00.000"},
        {" 2024/3/9 7:05:09.25\n", "2024/03/09 07:05:09.250"},
        {"9999-12-31T23:59", "9999/12/31 23:59:00.000"},
        {"2023-02-29", ""},
        {"2024-03-09 24:00", ""},
        {"2024-03-09 12", ""},
        {"99999999999-01-01", ""},
        {"2024-03-09<html>", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto date = DateTime::Parse(text);
        EXPECT_EQ(date ? date->Format("yyyy/MM/dd HH:mm:ss.fff") : "", expected) << text;
    }
}

TEST(DateTime, CountsFromTheYearOneAndStaysInRange) {
    EXPECT_EQ(DateTime(1970, 1, 1).Milliseconds(), 62'135'596'800'000);
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1.5), DateTime(2024, 1, 1, 0, 0, 0, 500));
    // A sum beyond either end of the range stops at the first or last moment instead of
    // overflowing.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-1e30), DateTime());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e30), DateTime(9999, 12, 31, 23, 59, 59, 999));
}

TEST(Utf8, KeepsCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf8::Decode("aéか🐸"), U"aéか🐸");
    EXPECT_EQ(Utf8::Encode(U"aéか🐸"), "aéか🐸");
    // A sequence cut short becomes one replacement character, however many bytes it has; C0 can
    // start nothing, so it and the 80 after it give one each.
    EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE3\x81z\xF0\x9F\x90"), U"\uFFFD\uFFFDz\uFFFDz\uFFFD");
}

TEST(NamedEnum, KnowsGivenAndCountedValues) {
    EXPECT_EQ(fmt::format("{} {} {}", Weather::NONE, Weather::Snow, Weather{7}), "NONE Snow 7");
    EXPECT_EQ(EnumFromName<Weather>("Sun"), Weather::Sun);
    EXPECT_EQ(EnumFromName<Weather>("Hail"), std::nullopt);
}
