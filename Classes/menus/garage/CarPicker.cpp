#include "Classes/menus/garage/CarPicker.h"

#include <fmt/core.h>

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/garage/Confirmation.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr Point kFirstTile{80, -105};
constexpr Size kCell{160, 140};
constexpr Size kTileTouchSize{130, 120};
constexpr int kScrollPerTwoTiles = 105;

}  // namespace

CarPicker::~CarPicker() {
    dealloc();
}

void CarPicker::dealloc() {
    textures().logContents();
}

bool CarPicker::init() {
    if (!MenuPage::init()) return false;
    clearToBlueWithoutChecker();

    addContainer();
    backButton = addBackButton(3);
    container->add(make<Sprite>("menu_select_car.png"), {.at = Point{240, -10}, .anchor = anchor::top, .z = 1});
    shopButton = addButton(*this, {"shop_selected.png", "shop_nselected.png"}, {415, 17}, 3);
    addFooterBar(2);
    coinCounter.addTo(*this, 3);
    coinsButton = addCoinsButtonTo(*this, 10);

    for (const GarageCar& car : garageCatalogue()) {
        const auto tile = make<CarItem>();
        tile->initWithCarName(car);
        addCar(tile);
    }
    calculatePositions();
    startScrolling(static_cast<int>(cars.size()) / 2 * kScrollPerTwoTiles);
    return true;
}

void CarPicker::addCar(const Ref<CarItem>& tile) {
    cars.push_back(container->add(tile));
}

void CarPicker::calculatePositions() {
    int index = 0;
    for (CarItem* tile : cars) tile->setPosition(kFirstTile + gridOffset(index++, kColumns, kCell));
    calculateRects();
}

void CarPicker::calculateRects() {
    for (CarItem* tile : cars) tile->setRect(Rect::around(container->position() + tile->position(), kTileTouchSize));
}

void CarPicker::moveTick() {
    if (!locked) Showroom::moveTick();
}

void CarPicker::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        consoleLine("begin");
        const Point point = touch->location;
        if (shopButton->touchRect.contains(point)) shopButton->selectandRunActionWithTarget(this, &CarPicker::goToShop);
        if (backButton->touchRect.contains(point)) backButton->selectandRunActionWithTarget(this, &CarPicker::goBack);
        if (coinsButton->pictureBox().contains(point) && !scroller.isDragged()) {
            coinsButton->wobleWithTarget(this, &CarPicker::goToCoins);
        }
        holdGrid();
    }
}

void CarPicker::tapGrid(Point point) {
    for (CarItem* tile : cars) {
        if (!tile->contains(point) || tile->isSelected()) continue;
        locked = true;
        if (tile->isUnlocked()) {
            tile->select();
        } else {
            unlock(tile);
        }
    }
}

void CarPicker::unlock(CarItem* tile) {
    const GarageCar& car = tile->car();
    offer(car.price, [&] {
        auto confirmation = make<Confirmation>();
        confirmation->initWithQuestion(fmt::format("{}\nfor {} coins", car.key, car.price), tile);
        return confirmation;
    });
}

void CarPicker::acceptUnlock(CarItem* tile) {
    charge(tile->car().key, tile->car().price);
    tile->markBought();
    updateTotalCoins();
    tile->selectJustUnlocked();
}

void CarPicker::goBack() {
    playClick();
    leaveFor(pageMainMenu, pageNone);
}
