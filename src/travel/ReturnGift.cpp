/*
 * Turns a meal given to a visiting friend into a gift and its amount. Draw rolls the kind from one
 * of two percentage tables, depending on whether the meal is rare, and then starts from a fixed
 * amount for that kind. Plain clover adds a share worked out from the friend's taste, the visit's
 * active time and the meals already on its list.
 */
#include "travel/ReturnGift.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "foundation/collections/ListExtensions.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"

using Define::Gift;

namespace {

// Shares come off the roll until it falls below zero, and what the first two leave goes to Ticket.
// With shares of 60 and 10, a roll of 65 becomes 5, then -5, and gives FourClover.
Gift DrawKind(const std::map<Gift, int>& percent) {
    int roll = Dice::Get().Range(0, percent.at(Gift::MAX));
    for (const Gift kind : {Gift::Clover, Gift::FourClover}) {
        roll -= percent.at(kind);
        if (roll < 0) return kind;
    }
    return Gift::Ticket;
}

// The item's place in the visit's meals picks its debuff; an item not among them keeps the full 1.
float RepeatPenalty(const FriendVisit& visit, int itemId) {
    const auto meal = std::ranges::find(visit.meals, itemId);
    return meal == visit.meals.end() ? 1 : Define::FRIEND_ITEM_DEBUFF[meal - visit.meals.begin()];
}

int CloverFor(const CharacterDataFormat& guest, int itemId, const EventTimerFormat& visit) {
    const float taste = static_cast<float>(Liking(guest, itemId)) / 100;
    const auto stay = static_cast<float>(visit.activeTime / Define::FRIEND_VISIT_RNDSEC);
    const float penalty = RepeatPenalty(FriendVisit::Of(visit), itemId);
    // The cast drops the fraction: taste 1.5, cloverPow 25, stay 3 and penalty 1 give 112.5 / 15 =
    // 7.5, so 7.
    const int amount = static_cast<int>(taste * static_cast<float>(guest.cloverPow) * stay * penalty / 15);
    Journal::Info("みつば数算出：[{}] pow = {} / taste = {} / count = {} / buf = {}", amount, guest.cloverPow,
                  taste, stay, penalty);
    return amount;
}

}  // namespace

ReturnGift ReturnGift::Draw(const CharacterDataFormat& guest, const ItemDataFormat& meal,
                            const EventTimerFormat& visit) {
    const bool rare = std::ranges::count(meal.effectElm, Item::EffectElm::FL_RARE) > 0;
    const Gift kind = DrawKind(rare ? Define::FRIEND_GIFTPER_RARE : Define::FRIEND_GIFTPER_NORMAL);

    int amount = Define::FRIEND_GIFTFIX.at(kind);
    if (kind == Gift::Clover)
        amount += CloverFor(guest, meal.id, visit) + (rare ? Define::FRIEND_GIFTBOUNUS_CLOVER : 0);
    if (kind == Gift::Ticket && rare)
        amount +=
            Dice::Get().Range(Define::FRIEND_GIFTBOUNUS_TICKET, Define::FRIEND_GIFTBOUNUS_TICKET_MAX + 1);
    Journal::Info("[CharaTable] お返しの抽選を行ないました： charaId = {} / itemId = {}({}) >> {}({})",
                  guest.id, meal.id, rare, kind, amount);
    return {{.kind = kind, .amount = amount}};
}

int Liking(const CharacterDataFormat& guest, int itemId) {
    const int column = SuperGameMaster::sDataBase->get_CharaDB_rowItemId_index(itemId);
    return 100 + LocalApplication::ListExtensionsLocal::Get(guest.taste, column);
}
