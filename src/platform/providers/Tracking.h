// The system's record of whether the player lets this program track them across others.
#pragma once

#include <functional>

#include "platform/core/Enum.h"
#include "platform/core/Facility.h"

class Tracking : public Facility<Tracking> {
public:
    // Unknown on a system that keeps no such record.
    NAMED_MEMBER_ENUM(Status, Unknown = -1, NotDetermined, Restricted, Denied, Authorized);

    // The system's own number, which a newer system may take beyond the members of Status.
    virtual int RawStatus() const = 0;
    // Asks the player unless they have answered before. The answer arrives in a later frame.
    virtual void Request(std::function<void(int rawStatus)> answered) = 0;
};
