/*
 * Draws numbers from a Mersenne Twister, so one seed and one order of calls give the same run.
 */
#include "platform/device/SeededDice.h"

#include <cmath>
#include <random>

struct SeededDice::Engine : std::mt19937 {
    using std::mt19937::mt19937;
};

SeededDice::SeededDice(std::uint32_t seed) : engine(std::make_unique<Engine>(seed)) {}

SeededDice::~SeededDice() = default;

int SeededDice::Range(int min, int max) {
    // The distribution includes both ends, hence the max - 1.
    return min < max ? std::uniform_int_distribution(min, max - 1)(*engine) : min;
}

float SeededDice::Uniform(float min, float max) {
    return std::lerp(min, max, static_cast<float>(static_cast<double>((*engine)()) / Engine::max()));
}
