// What the mails in the record give, and when they leave it: a mail opened from its entry or in the letter
// window, a leaflet or a promotion that the player takes, and everything collected at once; and the first
// mails, which the end of the tutorial posts. The mailbox screen, the tutorial and the developer's simulated
// years all go by these. None of them saves.
#pragma once

struct MailEventFormat;

namespace Mailbox {

// The welcome mails, the first rows of the mail table, posted as any new mail is.
void PostWelcome();

// The mail's place in the record, or -1.
int IndexOf(int mailId);
// Grants the mail at that place from its own fields, unless it has been opened before.
void Open(int index);
// Out of the record, granting nothing.
void Remove(int mailId);

// Every mail leaves the record, and those not yet opened are granted first. A leaflet or a promotion gives
// only its own fields, as any other mail does: its reward is for answering its question.
void AcceptAll();
// A leaflet that the player takes leaves the record with two tickets, and two coupons while a season runs.
// Whether the coupons came.
bool AcceptLeaflet(int mailId);
// A promotion that the player takes leaves the record with its coupons, when it holds coupons.
void AcceptPromotion(const MailEventFormat& promotion);

}  // namespace Mailbox
