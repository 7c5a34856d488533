// What a visiting friend makes of a meal, and how it says thank you.
#pragma once

#include "data/master/Define.h"

struct CharacterDataFormat;
struct EventTimerFormat;
struct ItemDataFormat;

// The values of a Friend event.
struct FriendVisit {
    static constexpr int NoItem = -1;

    static FriendVisit Of(const EventTimerFormat& event);
    std::vector<int> Values() const;
    void Feed(int itemId);

    // Which of the friend's standing places.
    int place = 0;
    bool fed = false;
    // The latest first. They carry over from visit to visit.
    std::array<int, 3> meals{NoItem, NoItem, NoItem};
    int announced = 0;
};

struct ReturnGift {
    // For a meal that the visit does not know of yet.
    static ReturnGift Draw(const CharacterDataFormat& guest, const ItemDataFormat& meal,
                           const EventTimerFormat& visit);

    Define::Gift kind;
    int amount;
};

// In percent: 100 for an item that the friend has no opinion of.
int Liking(const CharacterDataFormat& guest, int itemId);
