/*
 * Reacts to the store's events. The handlers log through LoggingEventHandler, each under its own
 * tag. When a purchase is paid, KRVEventHandler adds the pack to the stored totals and posts a
 * notification, while CPEventHandler only has its page update the coins shown.
 */
#include "Classes/spin/PurchaseHandlers.h"

#include <cstdlib>

#include "Classes/core/Boxes.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/CoinCounter.h"
#include "Classes/spin/CoinsPurchase.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "platform/PurchaseService.h"

using namespace engine;
using namespace platform;

void LoggingEventHandler::onCurrencyBalanceChanged(Currency&, int balance, int) {
    announce("CurrencyBalanceChanged", BoxedNumber::numberWithInt(balance));
}

void LoggingEventHandler::onGoodBalanceChanged(Good& good, int balance, int) {
    const auto change = make<GoodBalance>();
    change->elements = {&good, BoxedNumber::numberWithInt(balance)};
    announce("GoodBalanceChanged", change);
}

void LoggingEventHandler::log(std::string_view event) const {
    PurchaseService::logDebug(tag, event);
}

void LoggingEventHandler::announce(std::string_view event, Object* payload) const {
    log(event);
    notifications().post(fmt::format("on{}", event), payload);
}

void KRVEventHandler::onItemPurchased(PurchasableItem& item) {
    LoggingEventHandler::onItemPurchased(item);
    if (const auto* coinPack = dynamic_cast<CurrencyPack*>(&item)) {
        logLine("AMOUNT: {}", coinPack->amount);
        stored::add(stored::totalCoins, coinPack->amount);
    } else {
        // Whatever is not a coin pack is taken for spins, so a new kind of item needs a branch of
        // its own: a name without leading digits would add 0.
        const int spins = std::atoi(item.name.c_str());
        logLine("SPIN AMOUNT: {}", spins);
        stored::add(stored::boughtSpins, spins);
    }
    // Flushed before the notification goes out, so the credit is already stored when a listener
    // acts on it.
    settings().flush();
    notifications().post(kPurchaseCredited);
}

void CPEventHandler::onItemPurchased(PurchasableItem& item) {
    LoggingEventHandler::onItemPurchased(item);
    page->updateTotalCoins();
}
