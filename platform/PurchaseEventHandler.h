#pragma once

#include "platform/StoreAssets.h"

namespace platform {

/// Hears of everything that happens in the store, always on the main thread. The balances are the service's own.
class PurchaseEventHandler : public engine::Object {
public:
    virtual void onBillingNotSupported() = 0;
    virtual void onBillingSupported() = 0;
    virtual void onCurrencyBalanceChanged(Currency& currency, int balance, int amountAdded) = 0;
    virtual void onGoodBalanceChanged(Good& good, int balance, int amountAdded) = 0;
    virtual void onGoodEquipped(EquippableGood& good) = 0;
    virtual void onGoodUnEquipped(EquippableGood& good) = 0;
    virtual void onGoodUpgrade(Good& good, Good& upgrade) = 0;
    /// The last event of a purchase that was paid for.
    virtual void onItemPurchased(PurchasableItem& item) = 0;
    virtual void onItemPurchaseStarted(PurchasableItem& item) = 0;
    virtual void onMarketPurchaseCancelled(PurchasableItem& item) = 0;
    virtual void onMarketPurchase(PurchasableItem& item) = 0;
    virtual void onMarketPurchaseStarted(PurchasableItem& item) = 0;
    virtual void onMarketPurchaseVerification(PurchasableItem& item) = 0;
    virtual void onRestoreTransactions(bool succeeded) = 0;
    virtual void onRestoreTransactionsStarted() = 0;
    virtual void onUnexpectedErrorInStore() = 0;
    virtual void onStoreControllerInitialized() = 0;
    virtual void onMarketRefund(PurchasableItem& item) = 0;
    virtual void onIabServiceStarted() = 0;
    virtual void onIabServiceStopped() = 0;
};

}  // namespace platform
