/*
 * Builds the power-ups page and turns touches into deals, leaving the dealing itself to
 * selectPowerUp and tapSlot. initBy adds the slots and the row, then hands the row to the
 * scroller, which tick keeps gliding. An occupied slot answers the press, but an item in the row
 * waits for the release, when the scroller can tell a tap from a drag. The slot and item pointers
 * are plain; the page and its container hold the nodes.
 */
#include "Classes/menus/powerups/PowerUpsPage.h"

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/powerups/PowerUpDialogs.h"
#include "Classes/run/LoadingFullLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::array<Point, kPowerUpSlots.size()> kSlotPlaces{{{132.5f, 235}, {240, 235}, {347.5f, 235}}};
constexpr Point kFirstItem{50, 90};
constexpr float kItemGap = 20;
constexpr float kRowTravel = 530;

constexpr Point kInformationPlace{240, 162};
constexpr Point kOneWindowAcross{kWindow.width, 0};

constexpr int kFlyingCoins = 5;

}  // namespace

// The order matters: the sheet is registered before the pictures are made, checkExistingPowerups
// runs once both slots and items exist, and the scroller needs the container it is to move. It may
// shift the row's x between -530 and 0.
void PowerUpsPage::initBy(PageId openedBy) {
    init();
    registerSheet("powerUpAssets");
    caller = openedBy;

    greetFirstVisit();
    initStaticElements();
    informationLabel = add(make<Label>("POWERUPS LAST FOR 4 GAMES", font::normalOutline),
                           {.at = kInformationPlace, .scale = 0.5f * contentScale()});
    addSlots();
    container = add(make<Layer>());
    initPurchasableItems();
    checkExistingPowerups();

    scroller.attach(container, &Point::x, -kRowTravel, 0);
    schedule(&PowerUpsPage::tick);
}

// The flag is saved as the dialog opens, not when it is dismissed, so quitting in between does not
// bring it back on the next visit.
void PowerUpsPage::greetFirstVisit() {
    if (settings().getBool(stored::notFirstTime)) return;
    openDialog<FirstTimePowerUp>(10);
    settings().setBool(stored::notFirstTime, true);
    settings().flush();
}

void PowerUpsPage::initStaticElements() {
    add(make<Sprite>("title_powerUpScreen.png"), {.at = Point{240, 300}});
    addFooterBar(5);
    coinCounter.addTo(*this, 10);
    coinsButton = addCoinsButtonTo(*this, 10);
    backButton = addButton(*this, {"arrow_back_powerUpScreen_pressed.png", "arrow_back__powerUpScreen.png"},
                           kBackButtonPlace, 11);
    playButton =
        addButton(*this, {"play_selected_powerUpScreen.png", "play_nselected_powerUpScreen.png"}, {430, 16}, 11);
}

void PowerUpsPage::addSlots() {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const auto slot = make<PowerUp>();
        slot->init();
        slots[index] = add(slot, {.at = kSlotPlaces[index]});
    }
}

void PowerUpsPage::initPurchasableItems() {
    for (const PowerUpOffer& offer : powerUpCatalogue()) {
        const auto item = make<PowerUpSelectable>();
        item->initWithImageName(offer);
        addItem(item);
    }
    calculatePositions();
}

void PowerUpsPage::addItem(const Ref<PowerUpSelectable>& item) {
    items.push_back(container->add(item, {.anchor = anchor::bottomLeft}));
}

// Each item is placed by its own width, so the spacing is even only while the widths are equal.
// With a width of 80, the items stand at x 50, 150, 250 and so on.
void PowerUpsPage::calculatePositions() {
    float index = 0;
    for (PowerUpSelectable* item : items)
        item->setPosition(kFirstItem + Point{(item->width() + kItemGap) * index++, 0});
}

void PowerUpsPage::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        const Point point = touch->location;
        if (backButton->touchRect.contains(point)) backButton->selectandRunActionWithTarget(this, &PowerUpsPage::exit);
        if (playButton->touchRect.contains(point)) {
            playButton->selectandRunActionWithTarget(this, &PowerUpsPage::playAction);
        }
        if (coinsButton->pictureBox().contains(point)) coinsButton->wobleWithTarget(this, &PowerUpsPage::goToCoins);
        if (PowerUp* slot = occupiedSlotAt(point)) tapSlot(slot);
        scroller.armTap();
    }
}

PowerUp* PowerUpsPage::occupiedSlotAt(Point point) const {
    // Neighbours' touch rectangles overlap, and one tap must not sell two power-ups.
    const auto distanceTo = [point](const PowerUp* slot) { return (slot->position() - point).length(); };
    PowerUp* nearest = nullptr;
    for (PowerUp* slot : slots) {
        if (slot->isEmpty() || !slot->contains(point)) continue;
        // A tap at x 180, level with the slots, is 47.5 from the first and 60 from the second, so
        // the first wins if both contain it.
        if (!nearest || distanceTo(slot) < distanceTo(nearest)) nearest = slot;
    }
    return nearest;
}

void PowerUpsPage::touchesMoved(Touches touches) {
    // The row glides on under a finger until that moves.
    scroller.hold();
    for (const Touch* touch : touches) scroller.drag(*touch);
}

void PowerUpsPage::touchesEnded(Touches touches) {
    backButton->setIsSelected(false);
    playButton->setIsSelected(false);
    for (const Touch* touch : touches) {
        if (scroller.release(*touch)) tapRow(touch->location);
    }
}

void PowerUpsPage::tapRow(Point point) {
    for (PowerUpSelectable* item : items) {
        // An item still running an action ignores the tap, so the row stays deaf for the 0.09 s
        // that reEnableTouch takes to scale it back.
        if (!getAbsoluteRect(item->touchRect()).contains(point) || item->isRunningAction()) continue;
        selectPowerUp(item);
        updateDescriptionWithString(item->getDescription());
    }
}

// Only x is shifted, because the scroller moves the container along x alone.
Rect PowerUpsPage::getAbsoluteRect(Rect inRow) const {
    inRow.x += container->position().x;
    return inRow;
}

void PowerUpsPage::reEnableTouch() {
    MenuPage::reEnableTouch();
    setOtherPowerUpsDisabled();
}

void PowerUpsPage::setOtherPowerUpsDisabled() {
    for (PowerUpSelectable* item : items) item->run(act::scaleTo(0.09f, 1));
}

// The coins start 0.1 s apart and fly for 0.2 s, so the fifth waits 0.4 s and lands after 0.6 s.
// Each removes itself on landing.
void PowerUpsPage::startCoinsAnimationFrom(Point start, Point end) {
    for (int coin = 0; coin < kFlyingCoins; ++coin) {
        add(make<Sprite>(kCoinFrame), {.at = start, .scale = 0.7f, .z = 10})
            ->run(act::sequence({act::wait(0.1f * static_cast<float>(coin)), act::moveTo(0.2f, end),
                                 act::callWithNode(animationFinished)}));
    }
}

void PowerUpsPage::animationFinished(Node* coin) {
    playEffect("coin_magic_03");
    coin->removeFromParent();
}

// The text leaves to the right in 0.2 s, is swapped and put one window width to the left, and
// slides in from there. It is copied into the action, which reads it after this call has returned.
void PowerUpsPage::updateDescriptionWithString(std::string_view text) {
    informationLabel->run(act::sequence({
        act::moveTo(0.2f, kInformationPlace + kOneWindowAcross),
        act::call([this, text = std::string(text)] { changeText(informationLabel, text); }),
        act::moveTo(0.2f, kInformationPlace),
    }));
}

void PowerUpsPage::changeText(Label* label, std::string_view text) {
    label->setText(text);
    label->setPosition(kInformationPlace - kOneWindowAcross);
}

void PowerUpsPage::playAction() {
    playEffect("selectCar");
    director().replaceScene(LoadingFullLayer::scene());
}
