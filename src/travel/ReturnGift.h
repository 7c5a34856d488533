// What a visiting friend makes of a meal, and how it says thank you.
#pragma once

#include "data/save/EventValues.h"

struct CharacterDataFormat;
struct EventTimerFormat;
struct ItemDataFormat;

// The values of the Gift event that the meal brings.
struct ReturnGift : FriendGift {
    // For a meal that the visit does not know of yet.
    static ReturnGift Draw(const CharacterDataFormat& guest, const ItemDataFormat& meal,
                           const EventTimerFormat& visit);
};

// In percent: 100 for an item that the friend has no opinion of.
int Liking(const CharacterDataFormat& guest, int itemId);
