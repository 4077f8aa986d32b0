#pragma once

#include "Classes/core/Buttons.h"

/// The dialog over a paused run, as a child of the run's container: resume, or quit without banking anything.
class PauseMenu : public engine::Layer {
public:
    bool init() override;

private:
    void touchesBegan(engine::Touches touches) override;
    void resume();
    void exit();

    engine::Sprite* modalPicture = nullptr;
    SpriteWSel* quitButton = nullptr;
    SpriteWSel* resumeButton = nullptr;
};
