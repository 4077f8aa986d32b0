#pragma once

#include <box2d/box2d.h>

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "Classes/run/VRope.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The windscreen of a run: gauges, labels, stamps and warnings, blood and wiper, and the bought accessories.
/// It reads the run state every frame and never touches the car or its world.
class HudLayer : public engine::Layer {
public:
    static constexpr int kSplatTag = 9237;

    ~HudLayer() override;

    bool init() override;

    /// Throws one splat from a point of the window, unless six are there already.
    void sprayBlood(engine::Point from);
    /// One sweep of the wiper, unless it is sweeping.
    void cleanWindow();
    /// Hides the HUD and puts the results screen over the run.
    void endLevelHud();

private:
    enum class Gauge { fuel = 1, nitro };

    void update(float dt);
    void dealloc();

    // Labels and signs.
    void addLabels();
    void addControlPictures();
    void updateAirTime();
    void updateZapper();
    void refreshLabels(float dt);
    void warningReached(engine::Object*);
    void fadeButtons();
    void removeButton(engine::Node* picture);

    // Gauges.
    void addGauges();
    void easeGauges();
    void warnOfLowFuel(float dt);
    void lowLife();
    void swapGauges();
    void bringNitroForward();
    void bringFuelForward();
    void dipBarBackground();

    // Stamps.
    void initStuntTextures();
    void showStunts();
    void showNextStamp();
    void fadeLandingStamp(engine::Node* stamp);
    void showNewRecord();
    void removeStamp(engine::Node* stamp);

    // Blood and wiper.
    void addWiper();
    void wipeSplats();
    void removeSplat(engine::Node* splat);

    // Accessories.
    void addAccessories();
    void wobbleDress();
    void createWorld();
    void addDice();
    b2Body* addDie(engine::Sprite* die, const b2Vec2& place);
    void hangOnRope(b2Body* hook, b2Body* die);
    void swingDice(float dt);
    void kickDice();
    void maybeScare();
    void scareMe();
    void scareFinish(engine::Node* head);

    static constexpr float kFullDressSwing = 2;

    engine::Size windowSize;
    engine::SpriteBatch* hudBatch = nullptr;

    engine::Sprite* pauseSign = nullptr;
    engine::Sprite* leftControl = nullptr;
    engine::Sprite* rightControl = nullptr;
    engine::Sprite* warningSign = nullptr;
    engine::Label* distanceLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    int bestDistance = 0;  ///< metres, as stored when the run began
    bool recordShown = false;

    engine::Sprite* airTimeSign = nullptr;  ///< with its label, only with HD art
    engine::Label* airTimeLabel = nullptr;
    bool airTimeShown = false;

    engine::Sprite* zapperIcon = nullptr;
    engine::Label* zapperLabel = nullptr;
    bool zapperShown = false;
    float zapperCountdown = 0;  ///< seconds

    float gaugeOffsetX = -40;
    Gauge gaugeState = Gauge::fuel;  ///< which one is in front; the other waits above the window
    engine::Sprite* barBackground = nullptr;
    engine::Sprite* fuelIcon = nullptr;
    engine::Sprite* nitroIcon = nullptr;
    engine::Sprite* nitroFlame = nullptr;
    engine::ActionRef nitroFlameLoop;
    engine::ProgressBar* fuelBar = nullptr;
    engine::ProgressBar* nitroBar = nullptr;
    float shownFuel = 0;
    float shownNitro = 0;
    bool alarmArmed = false;
    float alarmTimer = 0;  ///< seconds to the next alarm

    std::array<engine::Sprite*, 5> landingStamps{};
    engine::Sprite* megaBoostStamp = nullptr;
    std::deque<int> stampQueue;

    engine::Sprite* wiper = nullptr;
    engine::ActionRef wiperForward;
    engine::ActionRef wiperBack;
    bool autoWiperOn = false;
    int splatCount = 0;
    engine::Point bladeStart, bladeEnd;
    engine::Point splatLeft, splatRight;

    bool hulaOn = false;
    engine::Sprite* hulaGirl = nullptr;
    engine::Sprite* hulaDress = nullptr;
    float dressSwing = 3;  ///< degrees a frame for each unit of amplitude
    float dressAmplitude = kFullDressSwing;

    bool diceOn = false;
    std::unique_ptr<b2World> diceWorld;
    engine::Sprite* leftDie = nullptr;
    engine::Sprite* rightDie = nullptr;
    b2Body* leftDieBody = nullptr;
    b2Body* rightDieBody = nullptr;
    engine::SpriteBatch* ropeBatch = nullptr;
    std::vector<engine::Ref<VRope>> ropes;

    bool scareDone = false;  ///< it has struck in this run, or is switched off
};
