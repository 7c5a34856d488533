// The device's clocks. The time of the running frame is in scene/Time.h.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Facility.h"

class Clock : public Facility<Clock> {
public:
    // Local wall-clock time. The player can set it back.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Real seconds since the start, for time-outs. Never goes back.
    virtual double Uptime() const = 0;
};
