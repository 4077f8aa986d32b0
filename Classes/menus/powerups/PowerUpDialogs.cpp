#include "Classes/menus/powerups/PowerUpDialogs.h"

#include <fmt/core.h>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/powerups/PowerUpsPage.h"

using namespace engine;

namespace {

constexpr ButtonFaces kOk{"ok_pu_d.png", "ok_pu.png"};
constexpr ButtonFaces kCancel{"cancel_d.png", "cancel.png"};

constexpr Point kQuestionCancelPlace{180, 130};
constexpr Point kQuestionOkPlace{320, 130};
constexpr Point kNoticeOkPlace{240, 130};

}  // namespace

void PowerUpDialog::buttonPressed() {
    timeWhenPowerupPanelButtonClicked = CACurrentMediaTime();
}

void PowerUpDialog::accept(void (PowerUpsPage::*action)()) {
    playClick();
    (opener<PowerUpsPage>().*action)();
    removeFromParent();
}

void AreYouSure::initWithCoins(int coins) {
    build("areYouSure", "AreYouSureBK.png");
    addChoice({"cancel_pu_d.png", "cancel_pu.png"}, kQuestionCancelPlace, &AreYouSure::end);
    addChoice(kOk, kQuestionOkPlace, &AreYouSure::okAction);
    add(make<Label>(fmt::format("{} COINS", coins), font::yellowGradient),
        {.at = Point{240, 170}, .scale = 0.5f * contentScale(), .z = 10});
}

void AreYouSure::okAction() {
    accept(&PowerUpsPage::acceptReinburse);
}

void ReplacePowerUp::initWithPowerUp(const PowerUp& slot) {
    build("replace", "ThisWillReplaceBkg.png");
    addChoice(kCancel, kQuestionCancelPlace, &ReplacePowerUp::end);
    addChoice(kOk, kQuestionOkPlace, &ReplacePowerUp::okAction);
    // A slot is a window-sized layer that shrinks towards its middle, which puts the copy at (240, 170).
    add(PowerUp::copyP(slot), {.at = Point{120, 90}, .scale = 0.5f});
}

void ReplacePowerUp::okAction() {
    accept(&PowerUpsPage::acceptReplace);
}

bool FirstTimePowerUp::init() {
    build("firstTimePowerUp", "FirstTimeBkg.png");
    okButton = addChoice(kOk, kNoticeOkPlace, &FirstTimePowerUp::okAction);
    return true;
}

bool FullyPowered::init() {
    build("fullyPowered", "FullyPoweredUpBkg.png");
    okButton = addChoice(kOk, kNoticeOkPlace, &FullyPowered::okAction);
    return true;
}

bool NotEnoughCoinsPowerup::init() {
    build("notEnough", "NotEnoughBkg.png");
    cancelButton = addChoice(kCancel, {170, 145}, &NotEnoughCoinsPowerup::end);
    getCoinsButton = addChoice({"getcoins_d.png", "getcoins.png"}, {300, 145}, &NotEnoughCoinsPowerup::getCoinsA);
    return true;
}

void NotEnoughCoinsPowerup::getCoinsA() {
    leaveThrough(&PowerUpsPage::goToCoins);
}
