#include "services/purchases/CloverPacks.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "platform/core/Journal.h"
#include "scenes/masters/PlaySceneMaster.h"

namespace {

// The record holds this from the payment of an order until the store has taken the acknowledgement, so that
// an order which comes again is not paid again. The file keeps only so much of a text.
PayDataFormat PaidMark(const Store::Order& order) {
    constexpr std::size_t LongestId = Define::STR_NORMAL - 2;
    const std::string& id = order.transactionId;
    return {.recceptId = id.substr(id.size() - std::min(id.size(), LongestId))};
}

}  // namespace

int CloverPacks::Amount(std::string_view productId) {
    for (const std::string_view family : {"CLOVER_ADD_", "pondtrail_clover_", "pondtrail_"}) {
        if (!productId.starts_with(family)) continue;
        const std::string pack = fmt::format("CLOVER_ADD_{}", productId.substr(family.size()));
        return LocalApplication::DictionaryExtensions::Get(Define::PayStrDict, pack);
    }
    return 0;
}

std::optional<int> CloverPacks::Deliver(const Store::Order& order, PlaySceneMaster& scene,
                                        const std::function<void()>& withTheClover) {
    std::vector<PayDataFormat>& paid = SuperGameMaster::saveData->payData;
    const PayDataFormat mark = PaidMark(order);
    // The store gives an order again only after a restart, so the record that holds its mark was read from
    // the file.
    const bool paidBefore = std::ranges::count(paid, mark) > 0;
    if (!paidBefore) {
        for (const std::string& id : order.productIds) {
            Journal::Info("{}", id);
            SuperGameMaster::getCloverPoint(Amount(id));
        }
        if (withTheClover) withTheClover();
        paid.push_back(mark);
    }

    if ((paidBefore || scene.SaveAndStopReload(true)) && Store::Get().Acknowledge(order)) {
        std::erase(paid, mark);
        SuperGameMaster::SaveData();
    }
    if (paidBefore) return std::nullopt;
    return order.productIds.empty() ? 0 : Amount(order.productIds.back());
}
