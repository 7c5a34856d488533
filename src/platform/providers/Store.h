// The store that sells a program's products, and the component through which a scene hears of orders.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/scene/Component.h"

class Store : public Facility<Store> {
public:
    struct Product {
        std::string id, title, price;
        bool available = true;
    };

    struct Order {
        std::string transactionId;
        std::vector<std::string> productIds;
    };

    struct Outcome {
        // A deferred order waits for someone's approval, and is confirmed later.
        enum class Kind { Confirmed, Failed, Deferred };

        Kind kind;
        Order order;
    };

    // Nothing while the catalogue is not ready, or when it lacks the product.
    virtual std::optional<Product> Find(std::string_view id) = 0;
    // The game may be paused until there is an outcome.
    virtual void Purchase(const std::string& id) = 0;
    // Gives each outcome once. A confirmed order comes again after every restart until it is acknowledged.
    virtual std::optional<Outcome> NextOutcome() = 0;
    // False when the store did not take it.
    virtual bool Acknowledge(const Order& order) = 0;
};

// Every live listener hears each outcome. While there is none, outcomes wait in the store.
class StoreListener : public Component {
public:
    static void Describe(Description<StoreListener>& d);

    // Passes on the next outcome now. False when there is none.
    static bool HearNext();

    Event<const Store::Order&> onConfirmed, onFailed, onDeferred;
    // Outcomes wait while it holds.
    std::function<bool()> waitWhile;

private:
    void OnUpdate() override;

    // Outcomes also wait while one of these is shown, so that one message does not sweep another away.
    std::vector<Ref<SceneObject>> waitFor;
};
