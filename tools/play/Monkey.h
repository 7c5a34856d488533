// Plays at random, to find crashes and screens that cannot be left. It never confirms quitting.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "play/Player.h"

class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player(player), random(seed) {}

    void Act();

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    Vec2 AnyPixel();
    void TapControl();

    Player& player;
    std::mt19937 random;
};
