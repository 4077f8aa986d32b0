/*
 * Fills the shared pack page with spins for sale. initBy() runs PackPage's build(), which calls
 * back into addItems() for one tile per offer and into stepDone() for the trace. A tap later
 * arrives at unlock(), which only starts the purchase; KRVEventHandler credits the spins.
 */
#include "Classes/spin/GetSpinsLayer.h"

#include <array>

#include "Classes/core/Art.h"
#include "Classes/spin/PurchaseHandlers.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

struct Offer {
    int spins;
    std::string_view productId;
    bool bestValue = false;
};

// Tiles take their places in the grid in this order. Each id must also be that of a spin pack in
// KRVAssets, whose name decides how many spins are credited; the number here is only shown.
constexpr std::array kOffers{
    Offer{.spins = 65, .productId = "krvspins65", .bestValue = true},
    Offer{.spins = 30, .productId = "krvspins30"},
    Offer{.spins = 17, .productId = "krvspins17"},
    Offer{.spins = 5, .productId = "krvspins5"},
};

constexpr std::string_view kTileTag = "GetSpinsItem::initWithNumberOfSpins";

}  // namespace

bool GetSpinsItem::initWithNumberOfSpins(int spins, std::string_view product, bool bestValue) {
    logLine("{}", kTileTag);
    build(product, "getSpinsBkg.png");
    logLine("{} 2", kTileTag);
    addName(fmt::format("{} EXTRA SPINS", spins));
    logLine("{} 3", kTileTag);
    addLabel(fmt::format("X{}", spins), font::yellowGradient, {-78, -22}, anchor::centre, 0.6f);
    logLine("{} 4", kTileTag);
    addPrice(kTileTag);
    logLine("{} 5", kTileTag);
    if (bestValue) add(make<Sprite>("bestValue.png"), {.at = Point{70, -10}});
    return true;
}

GetSpinsLayer::GetSpinsLayer() : PackPage(SpinEventHandler::create()) {}

bool GetSpinsLayer::initBy(PageId callingPage) {
    return build(callingPage, "getSpins", "getSpinsTitle.png");
}

void GetSpinsLayer::addItems() {
    for (const Offer& offer : kOffers) {
        const auto tile = make<GetSpinsItem>();
        tile->initWithNumberOfSpins(offer.spins, offer.productId, offer.bestValue);
        addItem(tile);
    }
}

void GetSpinsLayer::unlock(const PackTile& tile) {
    startPurchase(tile, "GetSpinsLayer::unlock");
}

void GetSpinsLayer::stepDone() {
    // With four offers, a complete build logs the numbers 1 to 13.
    logLine("GetSpinsLayer::initBy {}", ++stepsDone);
}
