// Today's date by the time server, which is asked once a day, for whatever decides what is in season.
#pragma once

#include "platform/core/DateTime.h"
#include "services/GetServer.h"

class ServerDate {
public:
    Routine Request_ServerTime();
    void ForceServerTimeReload() { isTimeSync = false; }
    // The server's answer: today is `now`. The record keeps the date, and whether it is a new day of the
    // server.
    void TakeServerTime(DateTime now);

    // Carried forward at each load. After a failed request, the last date that the server gave.
    DateTime serverTime;
    GetServer::Result getServerResult;

protected:
    Routine RequestFrom(std::string address);
    // Once on each new day of the server, unless the last one is still in the mailbox.
    static void PostCampaignMail();

    // The server has answered on the day of serverTime.
    bool isTimeSync = false;

private:
    void TakeServerReply();

    GetServer getServer;
};
