/*
 * Lays out the shop's tiles in a scrolling grid and carries a purchase from tap to payment. initBy
 * builds a tile per catalogue entry, places them, then sizes the scroll range from their number.
 * tapGrid selects an owned tile or has unlock put the question, and acceptUnlock completes the
 * deal once the player agrees.
 */
#include "Classes/menus/shop/Shop.h"

#include <fmt/core.h>

#include "Classes/core/Art.h"
#include "Classes/menus/shop/ShopConfirmation.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
constexpr Point kFirstTile{120, -85};
constexpr Size kCell{240, 85};
constexpr int kScrollPerRow = 90;
constexpr int kScrollMargin = 45;
constexpr Rect kCoinsButtonArea{120, 0, 100, 42};

}  // namespace

void Shop::initBy(PageId openedBy) {
    init();
    caller = openedBy;
    registerSheet("shopAtlas");

    addContainer();
    addFooterBar(10);
    heading = container->add(make<Sprite>("shop_title.png"), {.at = Point{240, -10}, .anchor = anchor::top, .z = 10});
    backButton = addBackButton(10);
    coinCounter.addTo(*this, 10);
    coinsButton = addCoinsButtonTo(*this, 10);

    addCatalogue();
    calculatePositions();
    // Rounds up so that a half-filled last row counts: 4 accessories and 21 cars make 25 tiles,
    // (25 + 1) / 2 = 13 rows, and a range of 13 * 90 + 45 = 1215.
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    startScrolling(rows * kScrollPerRow + kScrollMargin);
}

void Shop::addCatalogue() {
    for (const ShopAccessory& entry : shopAccessories()) {
        const auto tile = make<ShopItemSwitch>();
        tile->initWithNameOfAsset(entry);
        addItem(tile);
    }
    for (const ShopCar& car : shopCars()) {
        const auto tile = make<ShopItemCar>();
        tile->initWithNameOfAssetC(car);
        addItem(tile);
    }
}

void Shop::addItem(const Ref<ShopItem>& tile) {
    // A tile is a window-sized layer drawn around its origin, so it has to pulse about that corner.
    items.push_back(container->add(tile, {.anchor = anchor::bottomLeft}));
}

void Shop::calculatePositions() {
    int index = 0;
    for (ShopItem* tile : items) tile->setPosition(kFirstTile + gridOffset(index++, kColumns, kCell));
    calculateRects();
}

// The touch rectangles include the container's position, so they go stale when the grid scrolls
// and must be worked out again.
void Shop::calculateRects() {
    for (ShopItem* tile : items) tile->setRect(wideTileRect(container->position() + tile->position()));
}

void Shop::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        const Point point = touch->location;
        if (backButton->touchRect.contains(point)) backButton->selectandRunActionWithTarget(this, &Shop::goBack);
        if (kCoinsButtonArea.contains(point) && !scroller.isDragged()) {
            coinsButton->wobleWithTarget(this, &Shop::goToCoins);
        }
        holdGrid();
    }
}

void Shop::tapGrid(Point point) {
    for (ShopItem* tile : items) {
        if (!tile->contains(point)) continue;
        if (tile->isUnlocked()) {
            tile->select();
        } else {
            unlock(tile);
        }
    }
}

// An accessory is named by its title, a car by its key, as in "Unlock rustbucket for 3500". The
// tile is captured as a plain pointer and must outlive the question.
void Shop::unlock(ShopItem* tile) {
    offer(tile->price(), [tile] {
        const std::string_view name = tile->getClassType() == kindSwitch ? tile->title() : tile->key();
        auto confirmation = make<ShopConfirmation>();
        confirmation->initWithQuestion(fmt::format("Unlock {} for {}\ncoins", name, tile->price()), tile);
        return confirmation;
    });
}

// select does nothing on a locked tile, so markBought comes before it. The flush comes last, to
// save the payment and the switch together.
void Shop::acceptUnlock(ShopItem* tile) {
    charge(tile->key(), tile->price());
    tile->markBought();
    if (tile->getClassType() == kindSwitch) tile->select();
    updateTotalCoins();
    settings().flush();
}
