// Notifications that arrive at their time even when the program has quit.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Facility.h"

class Notifier : public Facility<Notifier> {
public:
    struct Notification {
        int id = 0;
        std::string channel, title, message;
        DateTime at;
    };

    // Whether notifications need a channel on this device.
    virtual bool CheckCreateChannel() const = 0;
    virtual void CreateChannel(const std::string& id, const std::string& name) = 0;
    // Replaces a waiting notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // False when the device's power saving may hold notifications back.
    virtual bool IgnoresPowerSaving() const = 0;
};
