// What the store's products are worth, and how an order becomes clover exactly once.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/providers/Store.h"

class PlaySceneMaster;

namespace CloverPacks {

// 0 for a product that is no pack.
int Amount(std::string_view productId);

// Adds the order's clover, and what `withTheClover` notes in the record beside it, saves with the scene's
// reload stopped, and only then acknowledges the order. Gives the clover of its last product, for the
// message. An order that was paid and saved before, and comes again because the store never took the
// acknowledgement, is only acknowledged, and gives nothing to tell.
std::optional<int> Deliver(const Store::Order& order, PlaySceneMaster& scene,
                           const std::function<void()>& withTheClover = {});

}  // namespace CloverPacks
