// The values of each kind of timed event whose evtValue is read. Whoever writes such an event's values
// writes its view's Values(), and whoever reads them reads its view's Of(event), so that the order of the
// values is spelt out once, here.
//
// A save file may hold fewer values than the kind has: Of reads each missing one as its fallback. An event
// with fewer than its view's MinValues is dropped by the timed events as one that cannot be handled.
#pragma once

#include <array>
#include <vector>

#include "data/master/Define.h"

struct EventTimerFormat;

// What the frog brought home.
struct TripHaul {
    // A specialty or a collectible, by its item id.
    struct Find {
        int id, count;
        bool operator==(const Find&) const = default;
    };

    int clover = 0, tickets = 0;
    std::vector<Find> finds;
    bool operator==(const TripHaul&) const = default;
};

// A BackHome event: [0 reached or -1 gave up, trip seconds, clover, tickets, then (item, count) pairs].
struct Homecoming {
    static constexpr std::size_t MinValues = 4;

    static Homecoming Of(const EventTimerFormat& backHome);
    std::vector<int> Values() const;

    // False also when the values do not say.
    bool reached = false;
    // The trip's length.
    int seconds = 0;
    TripHaul haul;
    bool operator==(const Homecoming&) const = default;
};

// A Picture event: [companion or -1].
struct PostcardMoment {
    static constexpr int NoCompanion = -1;
    static constexpr std::size_t MinValues = 1;

    static PostcardMoment Of(const EventTimerFormat& event);
    std::vector<int> Values() const;

    // Who was travelling with the frog when the postcard was sent.
    int companion = NoCompanion;
    bool operator==(const PostcardMoment&) const = default;
};

// A Friend event: [place in the garden, fed, the last three items fed, announced].
struct FriendVisit {
    static constexpr int NoItem = -1;
    // The next visit is planned from the meals; without the last value, a visit reads as not yet announced.
    static constexpr std::size_t MinValues = 5;

    static FriendVisit Of(const EventTimerFormat& event);
    std::vector<int> Values() const;
    void Feed(int itemId);

    // Which of the friend's standing places.
    int place = 0;
    bool fed = false;
    // The latest first. They carry over from visit to visit.
    std::array<int, 3> meals{NoItem, NoItem, NoItem};
    // Shown on the result screen.
    int announced = 0;
    bool operator==(const FriendVisit&) const = default;
};

// A Gift event: [Define::Gift, amount]. It becomes a mail once the visit ends.
struct FriendGift {
    static constexpr std::size_t MinValues = 2;

    static FriendGift Of(const EventTimerFormat& event);
    std::vector<int> Values() const;

    // NONE gives nothing.
    Define::Gift kind = Define::Gift::NONE;
    int amount = 0;
    bool operator==(const FriendGift&) const = default;
};
