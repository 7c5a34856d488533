// The random numbers that the whole game shares.
#pragma once

#include "platform/core/Facility.h"

class Dice : public Facility<Dice> {
public:
    // From `min` up to but not including `max`; `min` when that range is empty.
    virtual int Range(int min, int max) = 0;
    // From `min` to `max`, both included.
    virtual float Uniform(float min, float max) = 0;
};
