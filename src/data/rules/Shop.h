// What buying from the shop's shelf does. The shop asks before it buys and tells the player afterwards; the
// developer's simulated years buy by the same rules.
#pragma once

#include <optional>

struct ItemDataFormat;

namespace Shop {

// Why one of an item cannot be bought, in the order in which the shop looks.
enum class Refusal {
    // A thing to keep, which is had already.
    SoldOut,
    TooLittleClover,
    StockFull,
};

// What may come with a purchase.
enum class Extra {
    None,
    // The first tool bought comes with advice, and never with a ticket.
    ToolAdvice,
    // Once the tutorial is over, any other purchase may come with a raffle ticket.
    Ticket,
};

std::optional<Refusal> Refuses(const ItemDataFormat& item);

// Pays for one of the item, which it puts in stock, and grants what comes with it.
Extra Buy(const ItemDataFormat& item);

}  // namespace Shop
