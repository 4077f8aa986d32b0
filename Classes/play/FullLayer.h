#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class BackgroundLayer;
class GameLayer;
class HudLayer;
class UVScroll;

/// The container of a run: the sky, the backdrop, the play layer and the HUD, from bottom to top.
/// When the car is wrecked it decides between a revive and the end of the level.
class FullLayer : public engine::Layer {
public:
    /// A new run. The loading screen must have loaded its art.
    static engine::Ref<engine::Scene> scene();

    /// Holds the timers and actions of the node and of everything under it.
    static void pauseSchedulerAndActionsRecursive(engine::Node* node);
    /// Resumes the whole tree, whatever was paused before.
    static void resumeSchedulerAndActionsRecursive(engine::Node* node);

    FullLayer();
    ~FullLayer() override;

    bool init() override;

    /// Whether the scene has faded in far enough for the run to begin. The director does the fading, so it always has.
    bool setFade(float level);
    /// Starts the revive count-down if one is owed; otherwise the level ends in three seconds.
    void carDies();
    /// Asks for one sweep of the wiper.
    void sendActionToHud();
    /// Throws one or two splats at the windscreen from a point of the window.
    void sendBloodToHUD(engine::Point point);

    /// The city whose sky shows, as a fraction of the sky picture's height.
    float getSkyOffset() const { return skyOffset; }

private:
    void draw() override;
    void dealloc();

    void tick();
    void transitionSky(engine::Object*);
    void countDownRevive();
    void endLevel();

    GameLayer* gameLayer = nullptr;
    HudLayer* hudLayer = nullptr;
    BackgroundLayer* backdrop = nullptr;
    engine::Label* reviveLabel = nullptr;
    bool reviveUsed = false;
    int reviveCount = 0;
    int levelEnded = 0;

    engine::Ref<engine::Texture> skyTexture;
    std::unique_ptr<UVScroll> skyScroll;
    float skyOffset = 0;
    int skyFrom = 0;
    int skyTo = 0;  ///< 0 until the first change of city
    engine::Size winSize;
};
