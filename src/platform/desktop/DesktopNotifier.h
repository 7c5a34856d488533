// Desktop notifications. Each waits as a file in the data folder, watched by a process of the waiting program
// (src/notify) that outlives the game. Replacing or removing the file ends that process, whichever run
// started it. As on a phone, a notification takes the place of the last one of its id still on the desktop,
// and cancelling also takes that one away.
#pragma once

#include "platform/device/Notifier.h"
#include "platform/device/ProgramIdentity.h"

class DesktopNotifier : public Notifier {
public:
    // The notifications come from the program's name, and wait in the program `<fileName>-notify` that lies
    // beside this one.
    explicit DesktopNotifier(const ProgramIdentity& identity);

    // A desktop has no channels.
    bool CheckCreateChannel() const override { return false; }
    void CreateChannel(const std::string&, const std::string&) override {}
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    bool IgnoresPowerSaving() const override { return true; }

private:
    std::string program, waiter;
};
