// What the store's products are worth, and how an order becomes clover exactly once.
#pragma once

#include <string_view>

#include "platform/providers/Store.h"

class PlaySceneMaster;

namespace CloverPacks {

// 0 for a product that is no pack.
int Amount(std::string_view productId);

// Adds the order's clover, saves with the scene's reload stopped, and only then acknowledges the order. Gives
// the clover of its last product, for the message.
int Deliver(const Store::Order& order, PlaySceneMaster& scene);

}  // namespace CloverPacks
