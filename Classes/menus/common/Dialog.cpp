/*
 * Gives a modal panel its touch handling: each choice ties a touch area to a button and an action,
 * and touchesBegan() looks through them for each finger.
 */
#include "Classes/menus/common/Dialog.h"

#include <algorithm>

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"

using namespace engine;

void Dialog::build(std::string_view sheet, std::string_view panelFrame) {
    Layer::init();
    setTouchEnabled(true);
    registerSheet(sheet);
    add(make<Sprite>(panelFrame), {.at = kWindow.centre()});
}

// The button must come from addChoice(), as the search result is used unchecked. The copy keeps
// button and action and changes only the touch area.
void Dialog::linkCaption(const SpriteWSel* caption, const SpriteWSel* button) {
    Choice choice = *std::ranges::find(choices, button, &Choice::button);
    choice.target = caption;
    choices.push_back(std::move(choice));
}

void Dialog::dismiss() {
    playClick();
    // Needs the parent, so it comes before the removal.
    opener().reEnableTouch();
    removeFromParent();
}

void Dialog::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        for (const Choice& choice : choices) {
            if (!choice.target->touchRect.contains(touch->location)) continue;
            choice.button->press(choice.action);
            buttonPressed();
        }
    }
}
