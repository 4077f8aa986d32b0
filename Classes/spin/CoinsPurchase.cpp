/*
 * Fills the shop page for coins from a fixed table of offers, in table order. addItems() makes a
 * tile from each row, and the tile carries the row's product id from then on. When a tile is to be
 * bought, unlock() hands it to startPurchase() and refreshes the coin counter if that returns
 * true.
 */
#include "Classes/spin/CoinsPurchase.h"

#include <array>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/spin/PurchaseHandlers.h"

using namespace engine;

namespace {

struct Offer {
    std::string_view name;
    std::string_view picture;
    Point pictureOffset;
    int coins;
    std::string_view productId;
};

// The coins figure here feeds the tile's label and nothing else, so changing it does not change
// the product behind the id. The offset shifts a picture from its usual place: {1, 0} puts it at
// -77 instead of -78.
constexpr std::array kOffers{
    Offer{"BUMPER PACK", "coins.png", {}, 10000, "krvcoins10k"},
    Offer{"MEGA PACK", "coins2.png", {}, 25000, "krvcoins25k"},
    Offer{"EXTREME PACK", "coins3.png", {}, 60000, "krvcoins60k"},
    Offer{"ELITE PACK", "coins4.png", {}, 150000, "krvcoins150k"},
    Offer{"ULTIMATE PACK", "coins5.png", {1, 0}, 500000, "krvcoins500k"},
};

}  // namespace

bool CoinsPurchaseItem::initWithName(std::string_view name, std::string_view picture, Point pictureOffset, int coins,
                                     std::string_view product, std::string_view coinPicture, bool bestValue) {
    build(product, "shop_black_gradient.png");
    add(make<Sprite>(picture), {.at = Point{-78, 0} + pictureOffset, .scale = 0.9f, .z = 2});
    addName(name);
    addPrice("CoinsPurchaseItem::init");
    add(make<Sprite>(coinPicture), {.at = Point{-31, -20}, .scale = 0.5f});
    addLabel(NumberFormat(coins), font::yellowGradient, {-19, -20}, anchor::left, 0.45f);
    if (bestValue) add(make<Sprite>("bestValue_cp.png"), {.at = Point{70, 0}});
    return true;
}

// The handler is created before the PackPage base exists, so create() may keep the pointer but
// must not use the page yet.
CoinsPurchase::CoinsPurchase() : PackPage(CPEventHandler::create(this)) {}

bool CoinsPurchase::initBy(PageId callingPage) {
    return build(callingPage, "coinPurchase", "coins_purchase_title.png");
}

void CoinsPurchase::addItems() {
    for (const Offer& offer : kOffers) {
        const auto tile = make<CoinsPurchaseItem>();
        tile->initWithName(offer.name, offer.picture, offer.pictureOffset, offer.coins, offer.productId, kCoinFrame,
                           false);
        addItem(tile);
    }
}

void CoinsPurchase::unlock(const PackTile& tile) {
    if (startPurchase(tile, "CoinsPurchase::unlock")) updateTotalCoins();
}
