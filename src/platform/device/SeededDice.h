// Dice whose draws follow from a seed.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/device/Dice.h"

class SeededDice : public Dice {
public:
    explicit SeededDice(std::uint32_t seed);
    ~SeededDice() override;

    int Range(int min, int max) override;
    float Uniform(float min, float max) override;

private:
    struct Engine;
    // Engine is incomplete here, which spares includers <random>; the destructor is therefore
    // defined where Engine is complete.
    std::unique_ptr<Engine> engine;
};
