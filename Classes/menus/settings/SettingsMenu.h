#pragma once

#include <string_view>

#include "Classes/core/Slider.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/CoinCounter.h"
#include "Classes/menus/common/MenuPage.h"

/// Volumes, steering and three preferences. A change takes effect at once and is flushed when the page goes.
class SettingsMenu : public MenuPage, public SliderDelegate {
public:
    ~SettingsMenu() override;

    bool init() override;
    void valueChanged(float value, int tag) override;

private:
    /// A check box that shows a stored bool.
    struct CheckBox {
        std::string_view key;
        SpriteWSel* button = nullptr;

        bool contains(engine::Point point) const { return button->touchRect.contains(point); }
        void toggle();
    };

    void addCaptions();
    void addSliders();
    Slider* addSlider(int tag, engine::Point corner, float value);
    void addCheckBoxes();
    CheckBox addCheckBox(std::string_view key, float x);
    void showSteering(ControlMethod method);

    void touchesBegan(engine::Touches touches) override;
    /// False when the point is on no control.
    bool operateControlAt(engine::Point point);
    void backKeyPressed() override { goBack(); }

    void chooseSteering(ControlMethod method);
    void doShowtutorials() { tutorialsBox.toggle(); }
    void doAutoPowerUp() { renewalBox.toggle(); }
    void doNotifications();
    void goBack();
    void goToCoins() { leaveFor(pageCoinsPurchase, pageSettings); }
    void dealloc();

    SpriteWSel* backButton = nullptr;
    SpriteWSel* tiltButton = nullptr;
    SpriteWSel* touchButton = nullptr;
    SpriteWithZoom* coinsButton = nullptr;
    CheckBox tutorialsBox;
    CheckBox renewalBox;
    CheckBox notificationsBox;
    CoinCounter coinCounter;
};
