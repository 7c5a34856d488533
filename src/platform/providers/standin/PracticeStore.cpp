/*
 * Sells practice products and keeps their orders on disk until they are acknowledged. Purchase
 * takes its answer from the settings or from a sheet, and Place turns that into an order.
 * NextOutcome then reports queued failures and deferrals first, followed by kept orders that have
 * come due. OpenOrders reads the file once, and KeepOrders replaces the file before the list in
 * memory.
 */
#include "platform/providers/standin/PracticeStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/device/Dice.h"
#include "platform/device/Settings.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"
#include "platform/ui/Label.h"

namespace {

using Json = nlohmann::json;

constexpr int DefaultApprovalSeconds = 60;
// An order takes about 140 bytes, and only those that the game has not yet acknowledged stay: thousands of
// them would still fit. A longer file is not one that the store wrote, and is never read whole.
constexpr std::size_t MostOrdersBytes = 1 << 20;

std::string OrdersPath() {
    return Application::Get().DataFolder() + "/practice-store.json";
}

std::vector<Store::Product> ReadProducts(const Yaml& list) {
    std::vector<Store::Product> products;
    for (const Yaml& item : list.Items()) {
        item.AllowKeys({"id", "title", "price", "available"});
        Store::Product& product = products.emplace_back();
        // The id serves as the title until the entry gives one, and a product is available unless
        // the entry says otherwise.
        product.id = product.title = item["id"].Text();
        product.price = item["price"].Text();
        item.ReadIfPresent("title", product.title);
        item.ReadIfPresent("available", product.available);
    }
    return products;
}

// The random part is padded to six digits, so 42 becomes 000042. It tells apart orders placed
// within the same second, which matters because Acknowledge finds orders by this id alone.
std::string NewTransactionId() {
    return fmt::format("PRACTICE.{}-{:06}", Clock::Get().Now().Format("yyyyMMdd-HHmmss"),
                       Dice::Get().Range(0, 1'000'000));
}

}  // namespace

std::optional<Store::Product> PracticeStore::Find(std::string_view id) {
    // Read at the first call and then kept. A list in the settings replaces the table as a whole;
    // the two are not merged.
    if (!catalogue) {
        const Yaml* products = Settings::Get().Find("store.products");
        catalogue = ReadProducts(products ? *products
                                          : Assets::Get().ReadYaml("tables/PracticeStore.yaml")["products"]);
    }
    const auto product = std::ranges::find(*catalogue, id, &Product::id);
    if (product == catalogue->end()) return std::nullopt;
    return *product;
}

void PracticeStore::Purchase(const std::string& id) {
    const auto product = Find(id);
    // An unknown or unavailable product fails whatever the settings say. So the sheet is reached
    // only with a product, and its title and price can be read below.
    const auto answer =
        product && product->available ? Settings::Get().Value("store.answer", Answer::Ask) : Answer::Fail;
    if (answer != Answer::Ask) return Place(id, answer);

    asking = true;
    const auto& sheet = StandInSheet::Ask("Store", [this, id](const std::string& choice) {
        asking = false;
        // The sheet's choices must be spelled like the members of Answer, because value() throws
        // for any other.
        Place(id, EnumFromName<Answer>(choice).value());
    });
    sheet.detail->text = Label::Translate(product->title) + "\n" + product->price;
}

void PracticeStore::Place(const std::string& id, Answer answer) {
    OpenOrder placed{.order = {NewTransactionId(), {id}}, .due = {}};
    if (answer == Answer::Defer)
        placed.due = Clock::Get().Now().AddSeconds(
            Settings::Get().Value("store.approvalSeconds", DefaultApprovalSeconds));

    // This is a copy, so the kept list stays as it was if the write fails.
    auto orders = OpenOrders();
    orders.push_back(placed);
    // A failed order is never written, and one that cannot be written becomes a failure. A
    // confirmed order queues no news, since NextOutcome finds it among the open orders. With the
    // default of 60 seconds, a deferred one is heard of as Deferred now and as Confirmed a minute
    // later.
    if (answer == Answer::Fail || !KeepOrders(std::move(orders)))
        news.push_back({Outcome::Kind::Failed, placed.order});
    else if (answer == Answer::Defer)
        news.push_back({Outcome::Kind::Deferred, placed.order});
}

std::optional<Store::Outcome> PracticeStore::NextOutcome() {
    if (asking) return std::nullopt;
    // News goes first, so that a deferral is heard before the confirmation of the same order, even
    // when the approval takes no time.
    if (!news.empty()) {
        const Outcome outcome = news.front();
        news.pop_front();
        return outcome;
    }
    // Taken by reference, so that the delivered mark stays in the kept list. The date is tested
    // before the mark is set; the other way round, an order still waiting for approval would be
    // marked and not confirmed in this run.
    for (OpenOrder& open : OpenOrders())
        if (open.due <= Clock::Get().Now() && !std::exchange(open.delivered, true))
            return Outcome{Outcome::Kind::Confirmed, open.order};
    return std::nullopt;
}

// An order that is not in the list removes nothing, and the result then still tells whether the
// write succeeded.
bool PracticeStore::Acknowledge(const Order& order) {
    auto orders = OpenOrders();
    std::erase_if(orders,
                  [&](const OpenOrder& open) { return open.order.transactionId == order.transactionId; });
    return KeepOrders(std::move(orders));
}

std::vector<PracticeStore::OpenOrder>& PracticeStore::OpenOrders() {
    if (openOrders) return *openOrders;
    // Set before the file is read, so that after a failure the list is empty and the file is not
    // read again on each call.
    openOrders.emplace();
    const FileRead file = Files::Get().Read(OrdersPath(), MostOrdersBytes);
    if (file.TooLong())
        Journal::Error("The practice store's orders are damaged: longer than {} bytes", MostOrdersBytes);
    if (file.Unreadable()) Journal::Error("The practice store's orders cannot be read");
    if (!file) return *openOrders;
    // A damaged entry ends the loop, but the orders before it are kept. Each order starts out
    // undelivered, which is why it is confirmed again after a restart.
    try {
        for (const Json& entry : Json::parse(file.bytes)) {
            Order order{entry.at("transaction"), entry.at("products").get<std::vector<std::string>>()};
            const auto due = DateTime::FromMilliseconds(entry.at("due"));
            openOrders->push_back({std::move(order), due});
        }
    } catch (const Json::exception& error) {
        Journal::Error("The practice store's orders are damaged: {}", error.what());
    }
    return *openOrders;
}

bool PracticeStore::KeepOrders(std::vector<OpenOrder> orders) {
    Json entries = Json::array();
    // The delivered mark is left out of the file but stays in the list in memory, so an order is
    // not repeated within a run.
    for (const OpenOrder& open : orders)
        entries.push_back({{"transaction", open.order.transactionId},
                           {"products", open.order.productIds},
                           {"due", open.due.Milliseconds()}});
    if (DataFiles::Write(OrdersPath(), AsBytes(entries.dump(2)), MostOrdersBytes) != DataFiles::Written::Yes)
        return false;
    openOrders = std::move(orders);
    return true;
}
