/*
 * Decides whether an item can be bought and carries out the purchase on SuperGameMaster's stocks.
 * Buy checks nothing itself, so Refuses must have returned nothing first.
 */
#include "data/rules/Shop.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/device/Dice.h"

namespace Shop {
namespace {

using Game = SuperGameMaster;

Extra GrantExtra(const ItemDataFormat& item) {
    if (item.type == Item::Type::Tool && !Game::GetFirstFlag(Tutorial::Flag::FIRST_BUY_TOOL)) {
        Game::SetFirstFlag(Tutorial::Flag::FIRST_BUY_TOOL);
        return Extra::ToolAdvice;
    }
    // The dice are rolled only once the tutorial is complete. If SHOP_TICKET_PER were 10, a 9
    // would give a ticket and a 10 none.
    if (Game::GetTutorialStep() != Tutorial::Step::Complete ||
        Dice::Get().Range(0, 100) >= Define::SHOP_TICKET_PER)
        return Extra::None;
    Game::GetTicket(1);
    return Extra::Ticket;
}

}  // namespace

std::optional<Refusal> Refuses(const ItemDataFormat& item) {
    const int stock = Game::FindItemStock(item.id);
    // This comes first, so a kept item counts as sold out even when clover is short as well.
    if (!item.spend && stock > 0) return Refusal::SoldOut;
    if (Game::CloverPointStock() < item.price) return Refusal::TooLittleClover;
    if (stock >= Define::HaveItemMax) return Refusal::StockFull;
    return std::nullopt;
}

Extra Buy(const ItemDataFormat& item) {
    Game::getCloverPoint(-item.price);
    Game::GetItem(item.id, 1);
    return GrantExtra(item);
}

}  // namespace Shop
