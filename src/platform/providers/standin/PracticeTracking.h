// A desktop keeps no tracking status, so it is Unknown. Given another in the settings, this behaves like a
// system that does: it asks once, remembers the answer, and has a settings page on which to change it.
#pragma once

#include <optional>

#include "platform/providers/Tracking.h"

class PracticeTracking : public Tracking {
public:
    int RawStatus() const override;
    void Request(std::function<void(int rawStatus)> answered) override;
    void ShowSystemSettings();

private:
    void Remember(const std::string& choice);

    // It holds for this run even when it could not be stored.
    std::optional<Status> chosen;
    std::function<void(int rawStatus)> waiting;
};
