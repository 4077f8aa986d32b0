/*
 * Lets the player set volumes, steering and preferences, with each control showing and writing a
 * stored setting. init builds the controls from the stored values; after that a press goes through
 * operateControlAt, and a slider reports to valueChanged. The methods that store a change do not
 * flush it; the destructor does that once for all of them.
 */
#include "Classes/menus/settings/SettingsMenu.h"

#include "Classes/core/Art.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/common/Widgets.h"
#include "Classes/spin/Reminders.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

// The tag given to a slider comes back in valueChanged, which ignores a tag it has no case for, so
// a new slider needs an entry in both places.
enum SliderTag : int { musicSlider = 1, effectsSlider, tiltSlider };

constexpr float kCheckBoxRow = 60;

// The fallback -1 comes back unchanged when nothing is stored, so the exact comparison works. A
// setting that may hold -1 cannot be tested this way.
bool isMissing(std::string_view key) {
    constexpr float kNoValue = -1;
    return settings().getFloat(key, kNoValue) == kNoValue;
}

}  // namespace

SettingsMenu::~SettingsMenu() {
    dealloc();
}

void SettingsMenu::dealloc() {
    settings().flush();
}

bool SettingsMenu::init() {
    if (!MenuPage::init()) return false;
    registerSheet("options");

    backButton = addBackButton(1);
    addFooterBar(0);
    addCaptions();
    tiltButton = addButton(*this, {"tilt_selected.png", "tilt_nselected.png"}, {187, 170}, 10);
    touchButton = addButton(*this, {"touch_selected.png", "touch_nselected.png"}, {293, 170}, 10);
    showSteering(storedControlMethod());
    addSliders();
    coinCounter.addTo(*this, 3);
    coinsButton = addCoinsButtonTo(*this, 0);
    addCheckBoxes();
    return true;
}

void SettingsMenu::addCaptions() {
    add(make<Sprite>("options_title.png"), {.at = Point{240, 310}, .anchor = anchor::top});
    add(make<Sprite>("sfx.png"), {.at = Point{350, 270}});
    add(make<Sprite>("music.png"), {.at = Point{120, 270}});
    add(make<Sprite>("controls.png"), {.at = Point{240, 220}});
    add(make<Sprite>("tilt.png"), {.at = Point{120, 180}});
    add(make<Sprite>("touch.png"), {.at = Point{383, 180}});
    add(make<Sprite>("tilt_sensitiviy.png"), {.at = Point{240, 95}});
}

void SettingsMenu::addSliders() {
    Slider* music = addSlider(musicSlider, {20, 240}, 1);
    Slider* effects = addSlider(effectsSlider, {260, 240}, 1);
    Slider* tilt = addSlider(tiltSlider, {150, kWindow.height / 3}, 0.5f);

    // The music key stands for both volumes: without it, the starting value 1 of each slider is
    // stored as the default; with it, the sliders take the stored values.
    if (isMissing(stored::musicVolume)) {
        settings().setFloat(stored::musicVolume, music->getValue());
        settings().setFloat(stored::soundVolume, effects->getValue());
    } else {
        music->setValue(settings().getFloat(stored::musicVolume));
        effects->setValue(settings().getFloat(stored::soundVolume));
        tilt->setValue(settings().getFloat(stored::tiltSens));
    }

    if (isMissing(stored::tiltSens)) {
        settings().setFloat(stored::tiltSens, tilt->getValue());
    } else {
        tilt->setValue(settings().getFloat(stored::tiltSens));
    }
}

Slider* SettingsMenu::addSlider(int tag, Point corner, float value) {
    const auto slider = make<Slider>();
    slider->initWithBar("control_bar.png", "control_bar_selector.png");
    slider->setDelegate(this);
    slider->setValue(value);
    return add(slider, {.at = corner, .tag = tag});
}

void SettingsMenu::addCheckBoxes() {
    add(make<Sprite>("show_tutorials.png"), {.at = Point{110, kCheckBoxRow}, .scale = 0.75f});
    add(make<Sprite>("auto_powerup.png"), {.at = Point{250, kCheckBoxRow}, .scale = 0.75f});
    // This caption is one picture for both art sizes.
    add(make<Sprite>(ResourceManager::instance().addImage("spin_notifications.png")),
        {.at = Point{395, kCheckBoxRow}, .scale = 0.375f * contentScale()});

    notificationsBox = addCheckBox(stored::localNotificationsActive, 330);
    tutorialsBox = addCheckBox(stored::tutorialsActive, 60);
    renewalBox = addCheckBox(stored::autoRenewActive, 190);
}

// The box keeps a view of the key, not a copy, so the characters must outlive the page.
SettingsMenu::CheckBox SettingsMenu::addCheckBox(std::string_view key, float x) {
    SpriteWSel* button = addButton(*this, {"check_box_d.png", "check_box.png"}, {x, kCheckBoxRow});
    button->setIsSelected(settings().getBool(key));
    return {key, button};
}

// The button is flipped first and its new state is what gets stored, so box and setting agree.
void SettingsMenu::CheckBox::toggle() {
    playClick();
    button->setIsSelected(!button->isSelected);
    settings().setBool(key, button->isSelected);
}

// The box is toggled first, so remindersWanted is asked after the new choice is stored. Turning
// the box on schedules nothing here.
void SettingsMenu::doNotifications() {
    notificationsBox.toggle();
    if (!remindersWanted()) cancelReminders();
}

// Both buttons are set from one value, so lighting one clears the other.
void SettingsMenu::showSteering(ControlMethod method) {
    touchButton->setIsSelected(method == ControlMethod::tap);
    tiltButton->setIsSelected(method == ControlMethod::tilt);
}

void SettingsMenu::chooseSteering(ControlMethod method) {
    playClick();
    showSteering(method);
    storeControlMethod(method);
}

// The volumes also go to the audio engine, so a drag is heard at once; the tilt value is only
// stored.
void SettingsMenu::valueChanged(float value, int tag) {
    switch (tag) {
        case musicSlider:
            settings().setFloat(stored::musicVolume, value);
            audio().setMusicVolume(value);
            break;
        case effectsSlider:
            settings().setFloat(stored::soundVolume, value);
            audio().setEffectsVolume(value);
            break;
        case tiltSlider:
            settings().setFloat(stored::tiltSens, value);
            break;
    }
}

// The first touch that lands on a control ends the round, so two fingers cannot work two controls
// in one event.
void SettingsMenu::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        if (operateControlAt(touch->location)) return;
    }
}

// A steering button that is already selected does not take the press: with tilt on, a tap on the
// tilt button falls through, and the result is false unless a later control covers the point.
bool SettingsMenu::operateControlAt(Point point) {
    if (backButton->touchRect.contains(point)) {
        backButton->selectandRunActionWithTarget(this, &SettingsMenu::goBack);
    } else if (tiltButton->touchRect.contains(point) && !tiltButton->isSelected) {
        chooseSteering(ControlMethod::tilt);
    } else if (touchButton->touchRect.contains(point) && !touchButton->isSelected) {
        chooseSteering(ControlMethod::tap);
    } else if (coinsButton->pictureBox().contains(point)) {
        coinsButton->wobleWithTarget(this, &SettingsMenu::goToCoins);
    } else if (tutorialsBox.contains(point)) {
        doShowtutorials();
    } else if (renewalBox.contains(point)) {
        doAutoPowerUp();
    } else if (notificationsBox.contains(point)) {
        doNotifications();
    } else {
        return false;
    }
    return true;
}

// The back button and the back key both end here, and the page returns to the main menu whichever
// page opened it.
void SettingsMenu::goBack() {
    playClick();
    leaveFor(pageMainMenu, pageNone);
}
