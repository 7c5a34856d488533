// The dice that were in force before, except that a script can name the next whole number.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/device/Dice.h"

class LoadedDice : public Dice {
public:
    explicit LoadedDice(Dice& fair) : fair(fair) {}

    void Load(int roll) { next = roll; }

    // A roll that the draw could never give would send the game where no player can go.
    int Range(int min, int max) override {
        if (!next) return fair.Range(min, max);
        const int roll = *std::exchange(next, std::nullopt);
        if (roll < min || roll >= std::max(max, min + 1))
            throw std::out_of_range(
                fmt::format("roll {} is outside the next draw, {} to {}", roll, min, max - 1));
        return roll;
    }
    float Uniform(float min, float max) override { return fair.Uniform(min, max); }

private:
    Dice& fair;
    std::optional<int> next;
};
