// What the items of a bag add up to for the trip planner. It is worked out from the tables alone, so that it
// can be held against what the planner does.
#pragma once

#include <array>

#include "data/master/Define.h"
#include "travel/TravelSimulator.h"

class BagSummary {
public:
    // An item id or -1 for each slot.
    explicit BagSummary(std::vector<int> itemIds);

    std::string Text() const;

private:
    using Effect = TravelSimulator::ItemEffect;

    // Chances of setting out with each companion, and of meeting any on the way. -1 is a certainty.
    struct Friendship {
        void Add(int who, int value);
        // Empty when it is left to chance.
        std::string Certain() const;
        std::string Chances() const;

        std::vector<int> each;
        int all = 0;
    };

    static Package::Season SeasonOf(const std::vector<Effect>& effects);
    void Add(const Effect& effect);
    void AddArea(const Effect& effect);
    void AddWaySpeed(const Effect& effect);
    void AddFriendship(const Effect& effect);

    std::string HpText() const;
    std::string AreaText() const;
    std::string WayText() const;
    std::string FriendshipText() const;

    std::vector<int> bag;
    Package::Season season = Package::Season::NONE;
    int hp = Define::BASE_HP, hpRange = 0;
    // One for each area, and the last for whichever is new.
    std::vector<int> areas;
    int itemBonus = 0;
    // Percent of the usual time: by Node::WayType, and the last for all ways.
    std::array<int, 7> ways{100, 100, 100, 100, 100, 100, 100};
    // The tools' grades, from E_MOUNTAIN to E_NORMAL.
    std::array<int, 6> grades{};
    Friendship friendship, seasonalFriendship;
};
