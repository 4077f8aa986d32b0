#pragma once

// The two dialogs of the prize wheel's page.

#include <vector>

#include "Classes/menus/common/Dialog.h"
#include "engine/scene/Label.h"

/// Shows the coins just won, inside a ring of chasing lights.
class YouWonPanel : public Dialog {
public:
    void initWithPrize(int coins);

private:
    void initializeLights();
    void addLight(engine::Point centre, int placeInRow);
    void iterateLights(float);
    void okAction();

    SpriteWSel* okButton = nullptr;
    engine::Label* prizeLabel = nullptr;
    std::vector<SpriteWSel*> lights;  ///< clockwise from the top left
    int lightPhase = 0;
};

/// Counts down to the next free spin, and offers the spin packs.
class NoMoreSpins : public Dialog {
public:
    bool init() override;

private:
    void calculateTimeRemaining(float);
    void end();
    void getSpinsF();

    SpriteWSel* okButton = nullptr;
    SpriteWSel* getSpinsButton = nullptr;
    engine::Label* countdownLabel = nullptr;
};
