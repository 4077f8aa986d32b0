/*
 * Turns the game's catalogue into a lookup by item id and carries a purchase from buy() to its
 * last event. buy() records a ticket and hands it to the market, whose answer goes through
 * reportOutcome() into a queue guarded by a mutex. deliverOutcomes() empties that queue, matches
 * tickets to purchases under way, changes balances and tells the handlers. The queue is the only
 * state under the lock; the catalogue, the balances and the handler list belong to the main
 * thread.
 */
#include "platform/PurchaseService.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"

namespace platform {
namespace {

using Handler = PurchaseEventHandler;

StoreError unknownItem(std::string_view itemId) {
    return {fmt::format("nothing is sold as \"{}\"", itemId)};
}

}  // namespace

void PurchaseService::addEventHandler(Handler* handler) {
    if (std::ranges::count(handlers, handler) == 0) handlers.push_back(handler);
}

void PurchaseService::removeEventHandler(Handler* handler) {
    std::erase(handlers, handler);
}

void PurchaseService::createStoreController(const StoreAssets& assets, const StoreSettings& settings) {
    // Purchases under way are dropped here too, but lastTicket runs on, so a late outcome of an
    // old ticket cannot match a new purchase.
    controller = {};
    const auto stock = [this](const auto* list) {
        if (!list) return;
        // emplace() keeps the first item of an id, so with a duplicate the order of the lists
        // below decides which one is sold.
        for (const auto& item : *list) controller.items.emplace(item->itemId, item);
    };
    stock(assets.getCurrencies());
    stock(assets.getGoods());
    stock(assets.getCurrencyPacks());
    stock(assets.getCategories());
    stock(assets.getNonConsumableItems());
    engine::logLine("Store catalogue {}: {} items", assets.getVersion(), controller.items.size());

    if (market) market->open(settings);
    // The catalogue is filled and the market open by now, so a handler may ask for a price or buy
    // from within these events.
    tellHandlers(market ? &Handler::onBillingSupported : &Handler::onBillingNotSupported);
    tellHandlers(&Handler::onStoreControllerInitialized);
}

template <class Item>
Item* PurchaseService::find(std::string_view itemId) const {
    const auto entry = controller.items.find(itemId);
    // An item of another kind gives null just as an unknown id does: asking for the price of a
    // Currency yields the unknown-item error.
    return entry == controller.items.end() ? nullptr : dynamic_cast<Item*>(entry->second.get());
}

std::variant<double, StoreError> PurchaseService::priceOf(std::string_view itemId) const {
    if (const auto* item = find<PurchasableItem>(itemId)) return item->offer.price;
    return unknownItem(itemId);
}

std::optional<StoreError> PurchaseService::buy(std::string_view itemId) {
    auto* item = find<PurchasableItem>(itemId);
    if (!item) return unknownItem(itemId);
    if (!market) return StoreError{"there is no market"};
    const PurchaseTicket ticket = ++lastTicket;
    // The ticket is recorded before the market hears of it, because the market may answer from
    // within startPurchase().
    controller.underWay.emplace(ticket, item);
    tellHandlers([&](Handler& handler) { handler.onItemPurchaseStarted(*item); });
    tellHandlers([&](Handler& handler) { handler.onMarketPurchaseStarted(*item); });
    market->startPurchase(ticket, *item);
    return std::nullopt;
}

void PurchaseService::logDebug(std::string_view tag, std::string_view message) {
    engine::logLine("{} {}", tag, message);
}

void PurchaseService::logException(std::string_view tag, const StoreError& error) {
    engine::logLine("{}: {}", tag, error.message);
}

void PurchaseService::reportOutcome(PurchaseTicket ticket, PurchaseOutcome outcome) {
    const std::scoped_lock lock(outcomesGuard);
    outcomes.emplace_back(ticket, outcome);
}

void PurchaseService::deliverOutcomes() {
    std::unique_lock lock(outcomesGuard);
    // The queue is taken whole and the lock released before any handler runs. A handler may call
    // buy(), and a market that answers at once would then lock the same mutex again on this
    // thread. Such an answer waits for the next delivery.
    const auto reported = std::exchange(outcomes, {});
    lock.unlock();

    for (const auto& [ticket, outcome] : reported) {
        // Taking the entry out makes a second outcome of the ticket find nothing. The extracted
        // node keeps its Ref to the item while the handlers run, even if one of them destroys the
        // controller.
        const auto purchase = controller.underWay.extract(ticket);
        if (!purchase) continue;
        PurchasableItem& item = *purchase.mapped();
        switch (outcome) {
            case PurchaseOutcome::approve:
                complete(item);
                break;
            case PurchaseOutcome::cancel:
                tellHandlers([&](Handler& handler) { handler.onMarketPurchaseCancelled(item); });
                break;
            case PurchaseOutcome::fail:
                tellHandlers(&Handler::onUnexpectedErrorInStore);
                break;
        }
    }
}

void PurchaseService::complete(PurchasableItem& item) {
    tellHandlers([&](Handler& handler) { handler.onMarketPurchase(item); });
    const auto* pack = dynamic_cast<CurrencyPack*>(&item);
    // A pack whose currency is not in the catalogue changes no balance, as a pack is not a Good
    // either, but onItemPurchased() still follows.
    if (auto* currency = pack ? find<Currency>(pack->currencyItemId) : nullptr) {
        const int balance = addToBalance(*currency, pack->amount);
        tellHandlers([&](Handler& handler) { handler.onCurrencyBalanceChanged(*currency, balance, pack->amount); });
    } else if (auto* good = dynamic_cast<Good*>(&item)) {
        const int balance = addToBalance(*good, 1);
        tellHandlers([&](Handler& handler) { handler.onGoodBalanceChanged(*good, balance, 1); });
    }
    tellHandlers([&](Handler& handler) { handler.onItemPurchased(item); });
}

int PurchaseService::addToBalance(const StoreItem& item, int amount) {
    int& balance = controller.balances[item.itemId];
    // A new id starts at 0, and the sum stops at the largest int: at a balance of 2147483000,
    // adding 1000 adds only 647.
    return balance += std::min(amount, std::numeric_limits<int>::max() - balance);
}

void PurchaseService::tellHandlers(const std::function<void(Handler&)>& event) {
    // A call-back may add or remove handlers.
    for (Handler* handler : std::vector(handlers)) {
        // The loop walks a copy, so a handler removed by an earlier call-back must be skipped, as
        // it may no longer exist. One added meanwhile first hears of the next event.
        if (std::ranges::count(handlers, handler) == 0) continue;
        const engine::CallScope scope(handler);
        event(*handler);
    }
}

PurchaseService& purchaseService() {
    static PurchaseService service;
    return service;
}

}  // namespace platform
