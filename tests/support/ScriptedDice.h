// Dice that give the rolls a test names, and after those the lowest of each range, or the highest.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/device/Dice.h"

class ScriptedDice : public Dice {
public:
    enum class Then { Lowest, Highest };

    explicit ScriptedDice(std::deque<int> rolls = {}, Then then = Then::Lowest)
        : rolls(std::move(rolls)), then(then) {}

    // Throws for a roll that the range could not give.
    int Range(int min, int max) override {
        const int highest = std::max(min, max - 1);
        if (rolls.empty()) return then == Then::Lowest ? min : highest;
        const int roll = rolls.front();
        rolls.pop_front();
        if (roll < min || roll > highest)
            throw std::out_of_range("the roll " + std::to_string(roll) + " is out of range");
        return roll;
    }

    float Uniform(float min, float max) override { return then == Then::Lowest ? min : max; }

private:
    std::deque<int> rolls;
    Then then;
};
