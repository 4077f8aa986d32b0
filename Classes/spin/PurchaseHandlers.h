#pragma once

#include <string_view>
#include <vector>

#include "platform/PurchaseEventHandler.h"

class CoinsPurchase;

/// What "onGoodBalanceChanged" carries: the good, then its new balance as a BoxedNumber.
struct GoodBalance : engine::Object {
    std::vector<engine::Ref<engine::Object>> elements;
};

/// What the game's handlers share: each event is logged under the handler's tag, and the five about balances and
/// equipment are posted as notifications. An override calls this class's first.
class LoggingEventHandler : public platform::PurchaseEventHandler {
public:
    void onBillingNotSupported() override { log("BillingNotSupported"); }
    void onBillingSupported() override { log("BillingSupported"); }
    void onCurrencyBalanceChanged(platform::Currency& currency, int balance, int amountAdded) override;
    void onGoodBalanceChanged(platform::Good& good, int balance, int amountAdded) override;
    void onGoodEquipped(platform::EquippableGood& good) override { announce("GoodEquipped", &good); }
    void onGoodUnEquipped(platform::EquippableGood& good) override { announce("GoodUnEquipped", &good); }
    void onGoodUpgrade(platform::Good& good, platform::Good&) override { announce("GoodUpgrade", &good); }
    void onItemPurchased(platform::PurchasableItem&) override { log("ItemPurchased"); }
    void onItemPurchaseStarted(platform::PurchasableItem&) override { log("ItemPurchaseStarted"); }
    void onMarketPurchaseCancelled(platform::PurchasableItem&) override { log("MarketPurchaseCancelled"); }
    void onMarketPurchase(platform::PurchasableItem&) override { log("MarketPurchase"); }
    void onMarketPurchaseStarted(platform::PurchasableItem&) override { log("MarketPurchaseStarted"); }
    void onMarketPurchaseVerification(platform::PurchasableItem&) override { log("MarketPurchaseVerification"); }
    void onRestoreTransactions(bool) override { log("RestoreTransactions"); }
    void onRestoreTransactionsStarted() override { log("RestoreTransactionsStarted"); }
    void onUnexpectedErrorInStore() override { log("UnexpectedErrorInStore"); }
    void onStoreControllerInitialized() override { log("StoreContorllerInitialized"); }
    void onMarketRefund(platform::PurchasableItem&) override { log("MarketRefund"); }
    void onIabServiceStarted() override { log("IabServiceStarted"); }
    void onIabServiceStopped() override { log("IabServiceStopped"); }

protected:
    /// The tag must outlive the handler.
    explicit LoggingEventHandler(std::string_view logTag) : tag(logTag) {}

private:
    void log(std::string_view event) const;
    /// Logs the event and posts it as "on" and its name.
    void announce(std::string_view event, engine::Object* payload) const;

    std::string_view tag;
};

/// The handler that lasts as long as the game, and so the only one that credits a purchase: the player may have left
/// the page by the time it is paid. It is the first to be added, so a page's handler finds the credit already stored.
class KRVEventHandler : public LoggingEventHandler {
public:
    KRVEventHandler() : LoggingEventHandler("KRVEventHandler >>>") {}

    void onItemPurchased(platform::PurchasableItem& item) override;
};

/// The coin-pack page's handler: it has the page show the balance that a purchase has raised.
class CPEventHandler : public LoggingEventHandler {
public:
    /// The page owns the handler, not the other way round.
    static engine::Ref<CPEventHandler> create(CoinsPurchase* page) { return engine::make<CPEventHandler>(page); }
    explicit CPEventHandler(CoinsPurchase* coinPage) : LoggingEventHandler("CPEventHandler >>>"), page(coinPage) {}

    void onItemPurchased(platform::PurchasableItem& item) override;

private:
    CoinsPurchase* page;
};

/// The spin-pack page's handler. That page shows no count of spins, so there is nothing to bring up to date.
class SpinEventHandler : public LoggingEventHandler {
public:
    static engine::Ref<SpinEventHandler> create() { return engine::make<SpinEventHandler>(); }
    SpinEventHandler() : LoggingEventHandler("SpinEventHandler >>>") {}
};
