#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The splash: the logo fades in over a picture, and the main menu follows. It writes the first-run defaults.
class StartingScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();

    ~StartingScene() override;

    bool init() override;

private:
    void goToGame();

    std::string backgroundName;
    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
};
