// The dice that were in force before, except that a script can name the next whole number.
#pragma once

#include <optional>
#include <utility>

#include "platform/device/Dice.h"

class LoadedDice : public Dice {
public:
    explicit LoadedDice(Dice& fair) : fair(fair) {}

    void Load(int roll) { next = roll; }

    int Range(int min, int max) override {
        return next ? *std::exchange(next, std::nullopt) : fair.Range(min, max);
    }
    float Uniform(float min, float max) override { return fair.Uniform(min, max); }

private:
    Dice& fair;
    std::optional<int> next;
};
