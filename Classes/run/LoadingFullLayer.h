#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The loading screen. It shows a tip while it fills the caches for a run, a little at a time so that it keeps
/// moving, and then fades to the play scene.
class LoadingFullLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();
    ~LoadingFullLayer() override;

    bool init() override;

private:
    void enteredStage() override;
    void update(float dt);
    void dealloc();

    void addProgressBar();
    void addTip();
    void addWalker();
    void preloadEffectSounds();
    void loadImageFiles();
    void tryStartGame();

    engine::Size winSize;
    engine::ProgressBar* progressBar = nullptr;
    engine::Sprite* walker = nullptr;

    std::vector<std::string> imageList;
    std::vector<std::string> sheetList;
    int loadStep = 0;
    int loadSteps = 0;
};
