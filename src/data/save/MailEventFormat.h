// One mail of the mailbox, and also the row of the table that mails are copied from.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

namespace Mail {

NAMED_ENUM(EvtId, NONE = -1, Message, Picture, Gift, Management, Leaflet, Promotion);

}  // namespace Mail

struct MailEventFormat {
    // A save keeps 38 bytes of each.
    std::string title;
    std::string message;
    // The table row it was copied from; 0 for a mail that the game composed.
    int id = 0;
    int senderCharaId = -1;
    Mail::EvtId mailEvt = Mail::EvtId::NONE;

    // What it gives.
    int CloverPoint = 0;
    int ticket = 0;
    int itemId = -1;
    int itemStock = 0;

    // Its running number in the mailbox.
    int mailId = 0;
    DateTime date{1970, 1, 1};
    bool opened = false;
    bool protect = false;

    static constexpr int UseByte() { return 146; }
    bool operator==(const MailEventFormat&) const = default;
};
