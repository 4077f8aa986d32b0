#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/PurchaseEventHandler.h"
#include "platform/StoreAssets.h"

namespace platform {

struct StoreError {
    std::string message;
};

/// The secrets that a market needs. They are never logged.
using StoreSettings = std::map<std::string, std::string>;
inline constexpr const char* kStorageSecretKey = "storageSecret";
inline constexpr const char* kPublicKeyKey = "androidPublicKey";
inline constexpr const char* kCustomSecretKey = "customSecret";

enum class PurchaseOutcome { approve, cancel, fail };
/// Names one purchase from its start to its outcome.
using PurchaseTicket = int;

/// Where the money changes hands. A host supplies it.
class Market {
public:
    virtual ~Market() = default;

    virtual void open(const StoreSettings& /*settings*/) {}
    /// The market answers through PurchaseService::reportOutcome(), at once or whenever it likes.
    virtual void startPurchase(PurchaseTicket ticket, const PurchasableItem& item) = 0;
};

/// Holds the catalogue, gives prices, starts purchases and tells the handlers how each one ended, exactly once.
class PurchaseService {
public:
    /// Handlers are not owned, and hear of an event in the order in which they were added.
    void addEventHandler(PurchaseEventHandler* handler);
    void removeEventHandler(PurchaseEventHandler* handler);

    void createStoreController(const StoreAssets& assets, const StoreSettings& settings);
    /// Forgets the catalogue, the balances and the purchases under way.
    void destroyStoreController() { controller = {}; }

    /// In dollars.
    std::variant<double, StoreError> priceOf(std::string_view itemId) const;
    /// Nothing when the purchase has started; the handlers hear of its outcome on a later frame.
    std::optional<StoreError> buy(std::string_view itemId);

    static void logDebug(std::string_view tag, std::string_view message);
    static void logException(std::string_view tag, const StoreError& error);

    /// For the host. The market is not owned; with none, nothing can be bought.
    void installMarket(Market* hostMarket) { market = hostMarket; }
    /// For the market, from any thread. Only the first outcome of a ticket counts.
    void reportOutcome(PurchaseTicket ticket, PurchaseOutcome outcome);
    /// For the host, on the main thread before each frame.
    void deliverOutcomes();

private:
    struct StoreController {
        std::map<std::string, engine::Ref<StoreItem>, std::less<>> items;
        std::map<std::string, int> balances;
        std::map<PurchaseTicket, engine::Ref<PurchasableItem>> underWay;
    };

    template <class Item>
    Item* find(std::string_view itemId) const;
    void complete(PurchasableItem& item);
    int addToBalance(const StoreItem& item, int amount);
    void tellHandlers(const std::function<void(PurchaseEventHandler&)>& event);

    std::vector<PurchaseEventHandler*> handlers;
    StoreController controller;
    Market* market = nullptr;
    PurchaseTicket lastTicket = 0;
    std::mutex outcomesGuard;
    std::vector<std::pair<PurchaseTicket, PurchaseOutcome>> outcomes;
};

PurchaseService& purchaseService();

}  // namespace platform
