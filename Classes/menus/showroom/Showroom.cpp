/*
 * Runs a scrolling grid of tiles: touches and the per-frame tick move the container through the
 * scroller, and the tile rectangles are then recalculated. A release that the scroller accepts as
 * a tap goes to tapGrid. Buying takes two steps, with offer checking the balance and charge
 * recording the sale.
 */
#include "Classes/menus/showroom/Showroom.h"

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/showroom/ShowroomDialogs.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kStartsThatAskForControls = 2;

}  // namespace

// The count includes this start, so starts 1 and 2 open the controls and the third goes straight
// to the power-ups.
void Showroom::headForRun() {
    consoleLine("showTouchControlOptions retrieved{}", settings().getInt(stored::controlsShown));
    const int starts = stored::add(stored::controlsShown, 1);
    settings().flush();

    if (starts > kStartsThatAskForControls) {
        callPowerUpLayer();
    } else {
        openDialog<ChooseControls>(0);
    }
}

void Showroom::addContainer() {
    container = add(make<Layer>(), {.at = Point{0, kWindow.height}});
}

// Needs addContainer first, since the scroller is attached to the container.
void Showroom::startScrolling(int maxY) {
    scroller.attach(container, &Point::y, kWindow.height, static_cast<float>(maxY));
    schedule(&Showroom::moveTick);
}

void Showroom::moveTick() {
    scroller.glide();
    calculateRects();
}

void Showroom::holdGrid() {
    scroller.hold();
    scroller.armTap();
}

void Showroom::touchesMoved(Touches touches) {
    for (const Touch* touch : touches) scroller.drag(*touch);
    calculateRects();
}

void Showroom::touchesEnded(Touches touches) {
    const Touch& touch = *touches.front();
    if (scroller.release(touch)) tapGrid(touch.location);
}

// A balance equal to the price is enough. The confirmation is built only when the coins suffice.
void Showroom::offer(int price, const std::function<Ref<Layer>()>& makeConfirmation) {
    playClick();
    if (coinBalance() < price) {
        openDialog<NotEnoughCoins>(40);
    } else {
        openDialog(makeConfirmation(), 20);
    }
}

void Showroom::charge(std::string_view itemKey, int price) {
    settings().setBool(stored::isUnlocked(itemKey), true);
    stored::add(stored::totalCoins, -price);
}

// A price of 0 counts as owned even with no stored flag.
bool isOwned(std::string_view itemKey, int price) {
    return price == 0 || settings().getBool(stored::isUnlocked(itemKey));
}
