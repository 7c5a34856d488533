// Desktop notifications. Each waits as a file in the data folder, watched by a pondtrail-notify process that
// outlives the game (src/notify). Replacing or removing the file ends that process, whichever run started it.
// As on a phone, a notification takes the place of the last one of its id still on the desktop, and
// cancelling also takes that one away.
#pragma once

#include "platform/device/Notifier.h"

class DesktopNotifier : public Notifier {
public:
    // A desktop has no channels.
    bool CheckCreateChannel() const override { return false; }
    void CreateChannel(const std::string&, const std::string&) override {}
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    bool IgnoresPowerSaving() const override { return true; }
};
