// A store that takes no money. The player confirms, cancels or defers each order on a sheet; orders that have
// not been acknowledged are kept in a file of the data folder.
#pragma once

#include <deque>

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/providers/Store.h"

class PracticeStore : public Store {
public:
    NAMED_MEMBER_ENUM(Answer, Ask, Confirm, Fail, Defer);

    std::optional<Product> Find(std::string_view id) override;
    void Purchase(const std::string& id) override;
    std::optional<Outcome> NextOutcome() override;
    bool Acknowledge(const Order& order) override;

private:
    struct OpenOrder {
        Order order;
        // When a deferred order is approved. The earliest date for one that needs no approval.
        DateTime due;
        // In this run of the program.
        bool delivered = false;
    };

    void Place(const std::string& id, Answer answer);
    std::vector<OpenOrder>& OpenOrders();
    // Nothing changes unless they could be written.
    bool KeepOrders(std::vector<OpenOrder> orders);

    std::optional<std::vector<Product>> catalogue;
    std::optional<std::vector<OpenOrder>> openOrders;
    // The player is on the sheet, and so counts as away: the game hears of nothing until they are back.
    bool asking = false;
    // Failures and deferrals, which a restart forgets.
    std::deque<Outcome> news;
};
