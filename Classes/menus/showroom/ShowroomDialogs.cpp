/*
 * Builds the dialogs and passes their outcome to the page that opened them. A confirmed question
 * runs the subclass's accept, while the coin and control dialogs call a method of the Showroom.
 * Buttons are wired up while a dialog is being built.
 */
#include "Classes/menus/showroom/ShowroomDialogs.h"

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/showroom/Showroom.h"

using namespace engine;

void PurchaseQuestion::ask(std::string_view question) {
    playClick();
    build("confirm_panel", "c_panel.png");
    addChoice({"yes_selected.png", "yes.png"}, {200, 140}, &PurchaseQuestion::confirmed);
    addChoice({"no_selected.png", "no.png"}, {280, 140}, &PurchaseQuestion::canceled);
    // The two factors cancel out: at a content scale of 2 the text wraps at 350 and is drawn at
    // 0.8, which is 280 points wide, as at any other scale.
    add(make<Label>(question, font::normalOutline, 700 / contentScale(), Align::centre),
        {.at = Point{240, 200}, .anchor = anchor::top, .scale = 0.4f * contentScale()});
}

// Touches go off first, so a second tap cannot buy twice. Removal comes last because accept still
// runs on this dialog.
void PurchaseQuestion::confirmed() {
    playEffect("purchase");
    setTouchEnabled(false);
    opener().reEnableTouch();
    accept();
    removeFromParent();
}

void PurchaseQuestion::canceled() {
    setTouchEnabled(false);
    dismiss();
}

bool NotEnoughCoins::init() {
    playClick();
    build("coinsFail", "panel_coins.png");
    addChoice({"cancel_selected.png", "cancel.png"}, {170, 145}, &NotEnoughCoins::end);
    addChoice({"get_coins_selected.png", "get_coins.png"}, {300, 145}, &NotEnoughCoins::getCoins);
    return true;
}

void NotEnoughCoins::getCoins() {
    leaveThrough(&Showroom::callCoinPurchase);
}

bool ChooseControls::init() {
    build("choose_Controls", "chooseControlsBkg.png");
    const SpriteWSel* tiltCaption = addButton(*this, {"tilt-text.png", "tilt-text.png"}, {305, 140});
    const SpriteWSel* touchCaption = addButton(*this, {"touch-text.png", "touch-text.png"}, {170, 140});
    linkCaption(tiltCaption, addChoice({"tilt_n.png", "tilt.png"}, {305, 180}, &ChooseControls::picksTilt));
    linkCaption(touchCaption, addChoice({"touch_n.png", "touch.png"}, {170, 180}, &ChooseControls::picksTap));
    return true;
}

void ChooseControls::pick(ControlMethod method) {
    storeControlMethod(method);
    settings().flush();
    playClick();
    end();
}

// Does not dismiss the dialog, but sends the page beneath on to the power-ups.
void ChooseControls::end() {
    opener<Showroom>().callPowerUpLayer();
}
