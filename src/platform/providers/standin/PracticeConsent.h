// A consent service that requires no form unless the settings say so, and remembers that it was answered.
#pragma once

#include "platform/providers/Consent.h"

class PracticeConsent : public Consent {
public:
    NAMED_MEMBER_ENUM(Answer, NotRequired, Required, UpdateFails, FormFails);

    void Update(const Parameters& parameters, Done done) override;
    void ShowFormIfRequired(Done dismissed) override;
    Status CurrentStatus() const override { return status; }
    void Reset() override;

private:
    Status status = Status::Unknown;
    bool formOpen = false;
};
