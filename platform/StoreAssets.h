/*
 * Describes what can be sold as a small class hierarchy, which the purchase service searches by
 * item id and tells apart with dynamic_cast. The kind of an item therefore decides what a purchase
 * does: a pack adds to the balance of its currency, a good to its own, and a plain purchasable
 * item to none. StoreAssets hands the items over in separate lists.
 */
#pragma once

// The catalogue that the game hands to the purchase service.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace platform {

struct ItemDetails {
    std::string name;
    std::string description;
    // The key in the service's catalogue and balances, so it should be unique across all the
    // lists, not just within one.
    std::string itemId;
};

/// How an item is bought with real money.
struct MarketOffer {
    std::string productId;
    double price = 0;  ///< dollars
};

struct StoreItem : engine::Object, ItemDetails {
    explicit StoreItem(ItemDetails details) : ItemDetails(std::move(details)) {}
};

struct Currency : StoreItem {
    using StoreItem::StoreItem;
};

struct PurchasableItem : StoreItem {
    PurchasableItem(ItemDetails details, MarketOffer marketOffer)
        : StoreItem(std::move(details)), offer(std::move(marketOffer)) {}

    MarketOffer offer;
};

struct CurrencyPack : PurchasableItem {
    CurrencyPack(ItemDetails details, int currencyAmount, std::string currency, MarketOffer marketOffer)
        : PurchasableItem(std::move(details), std::move(marketOffer)),
          amount(currencyAmount),
          currencyItemId(std::move(currency)) {}

    // Added to the currency's balance in full for each approved purchase, up to the limit of an
    // int.
    int amount;
    // The itemId of a Currency, resolved only when a purchase completes.
    std::string currencyItemId;
};

struct Good : PurchasableItem {
    using PurchasableItem::PurchasableItem;
};

struct EquippableGood : Good {
    EquippableGood(int model, ItemDetails details, MarketOffer marketOffer)
        : Good(std::move(details), std::move(marketOffer)), equippingModel(model) {}

    int equippingModel;
};

/// A list that the catalogue does not have is null.
class StoreAssets : public engine::Object {
public:
    // The lists hold references to items, so a Good list can carry an EquippableGood without
    // losing its kind.
    template <class Item>
    using List = std::vector<engine::Ref<Item>>;

    virtual int getVersion() const = 0;
    virtual const List<Currency>* getCurrencies() const = 0;
    virtual const List<Good>* getGoods() const = 0;
    virtual const List<CurrencyPack>* getCurrencyPacks() const = 0;
    virtual const List<StoreItem>* getCategories() const = 0;
    virtual const List<PurchasableItem>* getNonConsumableItems() const = 0;
};

}  // namespace platform
