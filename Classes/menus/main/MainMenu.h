#pragma once

#include "Classes/menus/common/MenuPage.h"

/// The title page, with its ways to the garage, the settings and the prize wheel.
class MainMenu : public MenuPage {
public:
    ~MainMenu() override;

    bool init() override;

private:
    void touchesBegan(engine::Touches touches) override;
    void backKeyPressed() override;
    void draw() override;

    void goToCars() { leaveFor(pageCarPicker, pageMainMenu); }
    void goToOptions() { leaveFor(pageSettings, pageNone); }
    void goToSpins() { leaveFor(pageDailySpin, pageMainMenu); }
    void dealloc();

    SpriteWSel* optionsButton = nullptr;
    SpriteWSel* playButton = nullptr;
};
