// The small records in the save record's lists. UseByte() is a record's size in the save file.
#pragma once

#include <string>

#include "platform/core/DateTime.h"

// One place in the garden where clover grows.
struct CloverDataFormat {
    float x = 0;
    float y = 0;
    // 0 for an ordinary clover, 1 for a four-leaf one.
    int element = 0;
    int spriteNum = 0;
    // The clover that picking it yields.
    int point = 0;
    DateTime lastHarvest;
    // Seconds until it has grown again; 0 or less once it has.
    int timeSpanSec = 0;
    // It has grown since it was last placed.
    bool newFlag = false;

    static constexpr int UseByte() { return 57; }
    bool operator==(const CloverDataFormat&) const = default;
};

// An owned item.
struct ItemListFormat {
    int id = 0;
    int stock = 0;

    static constexpr int UseByte() { return 8; }
    bool operator==(const ItemListFormat&) const = default;
};

// How often the frog has reached a destination.
struct GoalListFormat {
    int id = 0;
    int cnt = 0;

    static constexpr int UseByte() { return 8; }
    bool operator==(const GoalListFormat&) const = default;
};

// A claim for a purchase that never arrived.
struct PayDataFormat {
    // The request's id at the support server; -1 for no claim.
    int uid = -1;
    std::string recceptId;
    // -1 for a claim that was sent, -2 for one that another claim may replace.
    int itemId = 0;

    static constexpr int UseByte() { return 48; }
    bool operator==(const PayDataFormat&) const = default;
};

// A counter and its value. Never stored.
struct FlagListFormat {
    int id = 0;
    int val = 0;
};
