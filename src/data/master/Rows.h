// The rows of the general master tables: what can be bought, found, won and heard, and the words for it.
#pragma once

#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "data/master/Lang.h"
#include "platform/graphics/Sprite.h"

struct ItemDataFormat {
    std::string name, info;
    Sprite img;
    int id = 0;
    // Lists of items are sorted by this.
    int pri = 0;
    Item::Type type{};
    int price = 0;
    // Used up by a trip.
    bool spend = false;
    // Parallel: each position is one effect.
    std::vector<Item::EffectType> effectType;
    std::vector<Item::EffectElm> effectElm;
    std::vector<int> effectValue;
};

// One place on the shop's shelf.
struct ShopDataFormat {
    int itemId = 0;
    int fixY = 0;
    std::string info;
    int id = 0;
};

// A friend who visits the garden.
struct CharacterDataFormat {
    std::string name;
    Sprite img;
    int id = 0;
    // The friend stays only once the player owns so many collectibles.
    int flagValue = 0;
    int cloverPow = 0;
    std::string aniName;
    // The touch area.
    Vec2 size{}, offset{};
    std::vector<Vec2> rndPos;
    // Per item of the table's rowItemId: the liking, in percent added to 100.
    std::vector<int> taste;
};

struct CollectionDataFormat {
    std::string name;
    int pri = 0;
    std::string place, info;
    Sprite img;
    int id = 0;
};

struct SpecialtyDataFormat {
    int id = 0;
    int pri = 0;
    int itemId = 0;
    std::string place;
};

struct PrizeDataFormat {
    // -1 gives raffle tickets.
    int itemId = 0;
    int stock = 0;
    Prize::Rank rank{};
    int id = 0;
};

struct AchieveDataFormat {
    std::string name, info;
    int id = 0;
    // Parallel: each position is one condition, and all must hold.
    std::vector<Flag::Type> flagType;
    std::vector<int> flagValue;
    std::vector<Flag::Sign> flagSign;
};

// An offer of the seasonal exchange.
struct PassportDataFormat {
    int id = 0;
    int itemId = 0;
    int coupon = 0;
    // icon and img are asset paths.
    std::string title, icon, img, info;
};

struct RequestMusicDataFormat {
    std::string name;
    // The tune's asset path.
    std::string audio;
    // Asking for it costs a request ticket.
    bool spend = false;
    int id = 0;
};

struct PackageDataFormat {
    std::string packageName;
    // Also the base id of the package's area on the map.
    int packageID = 0;
    int packageVersion = 0, releaseVersion = 0, lastUpdateVersion = 0;
    std::vector<Package::DataType> dataType;
    Package::Season season{};
};

struct LanguageDataFormat {
    std::string lang;
    int id = 0;
    // Ends the names of the language's folder and files.
    std::string tail;
    // The device language that it stands for, as two letters.
    std::string sysLang;
};

struct TextDataFormat {
    std::string text;
    int id = 0;
    // The number of placeholders, "#0" onwards.
    int arg = 0;
};

// One language's words for one column of another table.
struct TextReplaceDataFormat {
    struct Format {
        std::string text;
        int id = 0;
    };

    Lang::TextReplaceDB id{};
    std::vector<Format> format;
};
