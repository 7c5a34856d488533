/*
 * Works directly on the save record's mail list, granting what a mail holds and taking mails out.
 * Mails are addressed by id or by position; a position holds only until the list changes, so
 * IndexOf has to be asked anew after a removal.
 */
#include "travel/Mailbox.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "travel/LocalEventManager.h"

namespace Mailbox {
namespace {

constexpr int NoItem = -1;
constexpr int LeafletTickets = 2, LeafletCoupons = 2;
constexpr int WelcomeMails = 2;

std::vector<MailEventFormat>& Mails() {
    return SuperGameMaster::saveData->MailList;
}

}  // namespace

void PostWelcome() {
    for (int row = 0; row < WelcomeMails; ++row) {
        MailEventFormat mail = SuperGameMaster::sDataBase->get_MailEvtDB(row);
        SuperGameMaster::CreateMailEvt(mail);
    }
}

int IndexOf(int mailId) {
    const auto found = std::ranges::find(Mails(), mailId, &MailEventFormat::mailId);
    return found == Mails().end() ? -1 : static_cast<int>(found - Mails().begin());
}

void Open(int index) {
    MailEventFormat& mail = Mails().at(index);
    // Marks the mail as opened and reads the old mark in one step, so a second opening grants
    // nothing.
    if (std::exchange(mail.opened, true)) return;
    SuperGameMaster::getCloverPoint(mail.CloverPoint);
    SuperGameMaster::GetTicket(mail.ticket);
    // Coupons arrive as an item id but are counted apart from the item stock.
    if (mail.itemId == Define::CouponID)
        SuperGameMaster::GetCoupon(mail.itemStock);
    else if (mail.itemId != NoItem)
        SuperGameMaster::GetItem(mail.itemId, mail.itemStock);
}

void Remove(int mailId) {
    // An id that is not in the list changes nothing.
    if (const int index = IndexOf(mailId); index >= 0) Mails().erase(Mails().begin() + index);
}

void AcceptAll() {
    // Goes from the back, so each mail is granted while still in place and no other mail has to
    // move.
    for (; !Mails().empty(); Mails().pop_back()) Open(static_cast<int>(Mails().size()) - 1);
}

bool AcceptLeaflet(int mailId) {
    Remove(mailId);
    SuperGameMaster::GetTicket(LeafletTickets);
    const bool inSeason = SuperGameMaster::remortMgr->GetEventEnable();
    if (inSeason) SuperGameMaster::GetCoupon(LeafletCoupons);
    return inSeason;
}

void AcceptPromotion(const MailEventFormat& promotion) {
    Remove(promotion.mailId);
    if (promotion.itemId == Define::CouponID) SuperGameMaster::GetCoupon(promotion.itemStock);
}

}  // namespace Mailbox
