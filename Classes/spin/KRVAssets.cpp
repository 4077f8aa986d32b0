/*
 * Builds the catalogue of the store: one currency, a currency pack for each row of coins and an
 * equippable good for each row of spins. create() fills the lists through init() before it hands
 * the object out. The getters then lend pointers to those lists, so what they return is valid only
 * while the assets live.
 */
#include "Classes/spin/KRVAssets.h"

#include <array>

using namespace engine;
using namespace platform;

namespace {

constexpr const char* kCurrencyId = "currency_krv";
constexpr int kSpinEquippingModel = 1;

struct CoinPack {
    const char* name;
    const char* id;
    int coins;
    double price;
};

constexpr std::array kCoinPacks{
    CoinPack{.name = "10.000 Coins", .id = "krvcoins10k", .coins = 10000, .price = 1.99},
    CoinPack{.name = "25.000 Coins", .id = "krvcoins25k", .coins = 25000, .price = 2.99},
    CoinPack{.name = "60.000 Coins", .id = "krvcoins60k", .coins = 60000, .price = 5.99},
    CoinPack{.name = "150.000 Coins", .id = "krvcoins150k", .coins = 150000, .price = 11.99},
    CoinPack{.name = "500.000 Coins", .id = "krvcoins500k", .coins = 500000, .price = 19.99},
};

struct SpinPack {
    const char* id;
    int spins;
    double price;
};

constexpr std::array kSpinPacks{
    SpinPack{.id = "krvspins5", .spins = 5, .price = 1.99},
    SpinPack{.id = "krvspins17", .spins = 17, .price = 5.99},
    SpinPack{.id = "krvspins30", .spins = 30, .price = 9.99},
    SpinPack{.id = "krvspins65", .spins = 65, .price = 19.99},
};

}  // namespace

Ref<KRVAssets> KRVAssets::create() {
    auto assets = make<KRVAssets>();
    assets->init();
    return assets;
}

bool KRVAssets::init() {
    currencies.push_back(make<Currency>(ItemDetails{"Coins", "", kCurrencyId}));
    for (const CoinPack& pack : kCoinPacks) {
        const ItemDetails details{pack.name, std::string("Pack of ") + pack.name, pack.id};
        // The pack's id serves both as the item's own id and as the one in its market offer.
        currencyPacks.push_back(make<CurrencyPack>(details, pack.coins, kCurrencyId, MarketOffer{pack.id, pack.price}));
    }
    for (const SpinPack& pack : kSpinPacks) {
        // The name is bare digits because KRVEventHandler reads the spins to credit from it: "65"
        // gives 65, while a name that began with a word would give 0.
        const std::string name = std::to_string(pack.spins);
        const ItemDetails details{name, name + " Spins", pack.id};
        goods.push_back(make<EquippableGood>(kSpinEquippingModel, details, MarketOffer{pack.id, pack.price}));
    }
    return true;
}
