#pragma once

#include "platform/StoreAssets.h"

/// What is sold for real money: five packs of coins and four of spins.
class KRVAssets : public platform::StoreAssets {
public:
    static engine::Ref<KRVAssets> create();

    int getVersion() const override { return 4; }
    const List<platform::Currency>* getCurrencies() const override { return &currencies; }
    /// The spin packs. The name of each is its number of spins.
    const List<platform::Good>* getGoods() const override { return &goods; }
    const List<platform::CurrencyPack>* getCurrencyPacks() const override { return &currencyPacks; }
    const List<platform::StoreItem>* getCategories() const override { return nullptr; }
    const List<platform::PurchasableItem>* getNonConsumableItems() const override { return nullptr; }

private:
    bool init();

    List<platform::Currency> currencies;
    List<platform::Good> goods;
    List<platform::CurrencyPack> currencyPacks;
};
