/*
 * Lays out a page of packs and turns taps into purchases. A derived page calls build(), which
 * registers the purchase handler, adds the furniture, has addItems() make the tiles and then
 * places them. A touch that has begun on the page is matched, where it ends, against the tiles'
 * rects and passed to unlock(), from which startPurchase() reaches the store. The handler stays
 * registered until the page is destroyed.
 */
#include "Classes/spin/PackPage.h"

#include <algorithm>
#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/common/Widgets.h"
#include "engine/Engine.h"
#include "platform/PurchaseService.h"

using namespace engine;
using namespace platform;

namespace {

constexpr float kTileLineWidth = 400;

constexpr int kColumns = 2;
constexpr Point kFirstTile{kWindow.width / 4, kWindow.height * 3 / 4};
// With the first tile a quarter of the way across, cells of half the width put the second column
// at three quarters.
constexpr Size kCell{kWindow.width / kColumns, 80};
constexpr int kFurnitureZ = 10;

// The store answers with either a number or an error, and only the number becomes text: 1.99 reads
// $1.99.
std::string priceText(std::string_view productId, std::string_view errorTag) {
    const auto price = purchaseService().priceOf(productId);
    if (const double* dollars = std::get_if<double>(&price)) return fmt::format("${:g}", *dollars);
    PurchaseService::logException(errorTag, std::get<StoreError>(price));
    return "";
}

}  // namespace

void PackTile::build(std::string_view product, std::string_view backgroundFrame) {
    productId = product;
    add(make<Sprite>(backgroundFrame));
}

void PackTile::addName(std::string_view name) {
    addLabel(name, font::greyGradient, {-40, 24}, anchor::left, 0.3f);
}

// Needs build() first, which sets the product id that the price is looked up by.
void PackTile::addPrice(std::string_view errorTag) {
    addLabel(priceText(productId, errorTag), font::grey, {-40, 11}, anchor::left, 0.4f);
}

// The line width is divided by the same content scale that the label is then multiplied by, so at
// size 0.3 a line has 400 * 0.3 = 120 to fill, whatever the art.
void PackTile::addLabel(std::string_view text, std::string_view fontFile, Point at, Point pivotAt, float size) {
    add(make<Label>(text, fontFile, kTileLineWidth / contentScale()),
        {.at = at, .anchor = pivotAt, .scale = size * contentScale(), .z = 2});
}

PackPage::PackPage(Ref<PurchaseEventHandler> pageHandler) : handler(std::move(pageHandler)) {}

PackPage::~PackPage() {
    dealloc();
}

// Without this the service could go on calling a handler whose page is gone; CPEventHandler holds
// a plain pointer to its page.
void PackPage::dealloc() {
    purchaseService().removeEventHandler(handler);
}

bool PackPage::build(PageId callingPage, std::string_view sheet, std::string_view titleFrame) {
    if (!init()) return false;
    stepDone();
    purchaseService().addEventHandler(handler);
    stepDone();
    caller = callingPage;
    stepDone();
    registerSheet(sheet);
    stepDone();
    addFurniture(titleFrame);
    // This could not be done in the constructor, where a virtual call does not reach the derived
    // page. It must come before calculatePositions(), which places only the tiles already in the
    // list.
    addItems();
    calculatePositions();
    stepDone();
    return true;
}

void PackPage::addFurniture(std::string_view titleFrame) {
    addFooterBar(kFurnitureZ);
    stepDone();
    add(make<Sprite>(titleFrame),
        {.at = Point{kWindow.width / 2, kWindow.height - 10}, .anchor = anchor::top, .z = kFurnitureZ});
    stepDone();
    backButton = addBackButton(kFurnitureZ);
    stepDone();
    coinCounter.addTo(*this, kFurnitureZ + 1);
    stepDone();
}

void PackPage::addItem(const Ref<PackTile>& tile) {
    tiles.push_back(add(tile));
    stepDone();
}

void PackPage::calculatePositions() {
    for (int index = 0; PackTile * tile : tiles) {
        tile->setPosition(kFirstTile + gridOffset(index++, kColumns, kCell));
        tile->setRect(wideTileRect(tile->position()));
    }
}

void PackPage::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        if (backButton->touchRect.contains(touch->location)) {
            backButton->selectandRunActionWithTarget(this, &PackPage::goBack);
        }
    }
    touchHasBegun = true;
}

void PackPage::touchesEnded(Touches touches) {
    const Point point = touches.front()->location;
    // The flag is cleared before the footer is tested, so a touch that ends in the footer uses it
    // up too.
    if (!std::exchange(touchHasBegun, false) || isInFooter(point)) return;
    const auto tapped =
        std::ranges::find_if(tiles, [point](PackTile* tile) { return tile->getRect().contains(point); });
    if (tapped != tiles.end()) unlock(**tapped);
}

bool PackPage::startPurchase(const PackTile& tile, std::string_view errorTag) {
    playClick();
    const auto error = purchaseService().buy(tile.getProductId());
    if (error) PurchaseService::logException(errorTag, *error);
    return !error;
}
