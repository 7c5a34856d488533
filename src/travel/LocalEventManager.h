// Decides which seasonal event runs: snow, summer or none. It goes by a time server's date, which it asks for
// once a day, and posts the season's campaign mail on each new day.
#pragma once

#include "data/master/Enums.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "services/ServerDate.h"

class LocalEventManager : public Component, public ServerDate {
public:
    // The loading's step: date, season, campaign mail.
    Routine WaitSync();
    // Until a server has answered for the first time, the device's clock stands in for a failed request.
    Routine Request_ServerTime();
    // What the loading does with the date once it has it: the season, then the campaign mail.
    void ApplyServerDate();
    void SetEvent();
    void SetCampaignMail() const;

    Remote::Evt GetEvent() const { return evt; }
    bool GetEventEnable() const { return evt != Remote::Evt::NONE; }
    // The content package of the running season, as the package table names it, or -1.
    int GetEventID() const;
    // Whether the lists of keepsakes, specialties and achievements show a thing. One of a content package
    // that the player does not have yet is hidden while no season runs.
    bool IsListed(int id, bool had) const;
    // The start of the running event's last day.
    DateTime GetLastEventTime() const;

    // Only the month and the day of these matter.
    static DateTime GetStartSummer() { return {1, 6, 21}; }
    DateTime GetEndSummer() const;
    static DateTime GetStartWinter() { return {1, 12, 1}; }
    static DateTime GetEndWinter() { return {1, 2, 28}; }

    // The phone's API level.
    static int GetVersion();

    Remote::Evt evt = Remote::Evt::NONE;
};
