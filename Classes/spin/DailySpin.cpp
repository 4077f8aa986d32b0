/*
 * Sets up the prize wheel's page and sorts its touches between the wheel and the buttons. initBy()
 * brings the stored spins and jackpot up to date, builds the widgets from them and starts the
 * timers. A touch is first offered to the wheel by grab(); while dragging is set, moves go to
 * drag() and the release to letGo(). The idle flag shuts out buttons and wheel alike while a spin
 * runs.
 */
#include "Classes/spin/DailySpin.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/Interstitial.h"
#include "Classes/menus/common/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The day can run out while the page is open, so the check in initBy() is not enough.
constexpr float kRefillCheckSeconds = 1;
constexpr std::string_view kHintFrames = "handArrow.swf/";

}  // namespace

DailySpin::~DailySpin() {
    dealloc();
}

void DailySpin::dealloc() {
    // The observer holds a bare pointer to this page, so a purchase credited after the page has
    // gone would call into freed memory.
    notifications().stopObserving(this, kPurchaseCredited);
}

void DailySpin::initBy(PageId callingPage) {
    logLine("CALLER: {}", static_cast<int>(callingPage));
    if (!init()) return;
    clearToBlueWithoutChecker();
    switchMusic("dailySpin_theme.mp3");
    // Comes before the counts are read below, so that a free spin granted now is already in the
    // stored value.
    updateSpins();

    for (const std::string_view sheet : {"dailySpin", "spinHowTo", "confettiAtlas"}) registerSheet(sheet);
    addConfetti();
    caller = callingPage;
    spinsLeft = settings().getInt(stored::spinsLeft);
    boughtSpins = settings().getInt(stored::boughtSpins);
    jackpot = settings().getInt(stored::jackPot);
    initAwards();
    addWidgets();
    addWheel();

    schedule(&DailySpin::update);
    schedule(&DailySpin::updateSpinsRealTime, kRefillCheckSeconds);
    // Registered after addWidgets(), because purchaseCredited() writes to the spins label.
    notifications().observe(this, kPurchaseCredited, [this](Object*) { purchaseCredited(); });
    showInterstitialIfDue();
}

void DailySpin::addWidgets() {
    addFooterBar(1);
    background = add(make<Sprite>("background_ds.png"), {.at = Point{240, 180}});
    spinsLabel =
        add(make<Label>("", font::normalOutline), {.at = Point{77, 185}, .scale = 0.7f * contentScale(), .z = 2});
    // Fills the label that was created empty, so the counts must be loaded by now.
    showSpins();
    jackpotLabel = add(make<Label>(intToString(jackpot), font::normalOutline),
                       {.at = Point{75, 85}, .scale = 0.4f * contentScale(), .z = 2});
    spinToWin = add(make<Sprite>("spin_to_win_ds.png"), {.at = Point{75, 242}});
    spinToWin->run(act::forever(pulse(0.8f, 1)));

    backButton = addBackButton(2);
    getSpinsButton = addButton(*this, {"get_spins_d.png", "get_spins.png"}, {75, 135});
    coinCounter.addTo(*this, 10);
    addCoinsButton = addCoinsButtonTo(*this, 10);
}

void DailySpin::addWheel() {
    wheel = add(make<Sprite>("wheel_ds.png"), {.at = Point{325, 180}});
    turnWheel(-360);
    pointer = add(make<Sprite>("arrow_ds.png"), {.at = Point{125, 178}, .anchor = anchor::left});
    handArrow = add(make<Sprite>(numberedName(kHintFrames, 0)), {.at = Point{250, 160}, .z = 40});
    handArrow->run(act::forever(numberedAnimation(kHintFrames, 0, 19, 0.05f)));
}

void DailySpin::hideHint() {
    handArrow->stopAllActions();
    handArrow->setVisible(false);
}

void DailySpin::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        // A touch that takes the wheel ends the loop and cannot press a button as well.
        if (!idle || grab(touch->location)) return;
        pressButtonsAt(touch->location);
    }
}

void DailySpin::pressButtonsAt(Point point) {
    if (getSpinsButton->touchRect.contains(point)) {
        getSpinsButton->selectandRunActionWithTarget(this, &DailySpin::goToSpins);
    }
    if (backButton->touchRect.contains(point)) backButton->selectandRunActionWithTarget(this, &DailySpin::goToHome);
    if (addCoinsButton->pictureBox().contains(point)) addCoinsButton->wobleWithTarget(this, &DailySpin::goToCoins);
}

void DailySpin::touchesMoved(Touches touches) {
    // Runs before the checks, so the hint also goes when the finger moves outside the wheel.
    hideHint();
    if (!dragging || !idle) return;
    for (const Touch* touch : touches) drag(*touch);
}

void DailySpin::touchesEnded(Touches touches) {
    if (!idle) return;
    // Done for each release while idle, even without a drag, and before letGo() works with the
    // angle.
    normaliseAngle();
    if (dragging) letGo(touches.front()->location);
}

/// A finger that is taken away, as when the game goes to the background, drops the wheel without a fling.
void DailySpin::touchesCancelled(Touches) {
    if (!dragging) return;
    dragging = false;
    // Both are cleared so that no speed measured under the lost finger is left for the next drag.
    speed = lastFling = 0;
}

void DailySpin::backKeyPressed() {
    // The key does nothing when the page was opened from elsewhere, whereas the back button goes
    // home for each caller.
    if (caller == pageMainMenu) goToHome();
}

void DailySpin::goToHome() {
    playClick();
    leaveFor(pageMainMenu, pageNone);
}

void DailySpin::goToSpins() {
    leaveFor(pageGetSpins, pageDailySpin);
}

void DailySpin::goToCoins() {
    leaveFor(pageCoinsPurchase, pageDailySpin);
}
