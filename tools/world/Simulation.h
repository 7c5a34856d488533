// A simulated player, who looks in three times a day and spends only what the game gives. It plays on the
// real tables, planner and timed events, without scenes or files. Each call replaces the loaded game's
// record.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "world/Shopper.h"

// The day, counted from 1, on which each id was first had.
using FirstDays = std::map<int, int>;

struct Diary {
    // Minutes from the end of the tutorial.
    std::optional<int> firstPostcard;
    int trips = 0, arrivals = 0, postcardsSent = 0, cloverEarned = 0;
    // Times that a lunch was needed and none could be paid for.
    int wentWithout = 0;
    std::optional<int> shelfBought, lastHomeKeepsake;
    FirstDays destinations, postcards, specialties, keepsakes, titles;
};

// From the tutorial on. The seed also picks the day of the year on which it begins.
Diary Simulate(Temper temper, std::uint32_t seed, int days);

enum class Kit { None, Plain, Fine };

struct Reach {
    // Of the four lands' destinations, those that nine trips in ten get to when sent there.
    int destinations = 0;
    // The mean walk to where the frog chooses to go, in minutes without tools.
    int distance = 0;
    // The percentage of those trips that arrive.
    int success = 0;
};

// With a lunch, and the two tools of a kit that suit the way best.
Reach MeasureReach(int lunchId, Kit kit);
