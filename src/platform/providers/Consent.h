// The service that asks the player for consent to advertising, where the law calls for it.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Facility.h"

class Consent : public Facility<Consent> {
public:
    NAMED_MEMBER_ENUM(Status, Unknown, NotRequired, Required, Obtained);

    struct Parameters {
        bool underAgeOfConsent = false;
    };

    // Called in a later frame. The error is empty after a success.
    using Done = std::function<void(const std::string& error)>;

    virtual void Update(const Parameters& parameters, Done done) = 0;
    virtual void ShowFormIfRequired(Done dismissed) = 0;
    virtual Status CurrentStatus() const = 0;
    // Forgets the player's answer.
    virtual void Reset() = 0;
};
