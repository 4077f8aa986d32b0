/*
 * Builds the HUD, moves it on by one step a frame and covers it with the results when the run
 * ends. init reads which accessories are on, makes the shared sprite batch and then lets each
 * group of methods add its nodes to it. From then on update drives all groups in a fixed order,
 * reading the run state and passing values between them through members such as shownNitro and
 * zapperCountdown. endLevelHud only hides nodes; the timers, ropes and physics world last until
 * the destructor calls dealloc.
 */
#include "Classes/run/HudLayer.h"

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/run/GameOver.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kControlPicturesSeconds = 18;
constexpr int kResultsZ = 20;

// Null is allowed because the dice, the hula girl and the air time sign may never have been made.
void hide(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        if (node) node->setVisible(false);
    }
}

}  // namespace

HudLayer::~HudLayer() {
    dealloc();
}

bool HudLayer::init() {
    Layer::init();
    logLine("ALMOST ALL LOADED 3");
    scareDone = !accessory::isOn(accessory::scareMe);
    diceOn = accessory::isOn(accessory::fluffyDice);
    hulaOn = accessory::isOn(accessory::hulaGirl);
    autoWiperOn = accessory::isOn(accessory::autoWiper);
    windowSize = director().windowSize();

    // Has to come before the add methods below, which put their sprites into this batch; likewise
    // addGauges needs windowSize.
    hudBatch = add(make<SpriteBatch>(artName("hudlayer.png")), {.z = 36});
    initStuntTextures();
    zapperIcon =
        hudBatch->add(make<Sprite>("zapperPickups.png"),
                      {.at = Point{475, 263}, .anchor = anchor::right, .scale = 0.2f, .visible = false, .z = 32});
    logLine("ALMOST ALL LOADED 2");

    distance_ = 0;
    zombiesKills = 0;
    setTouchEnabled(true);

    addLabels();
    addControlPictures();
    addWiper();
    addGauges();
    addAccessories();
    logLine("ALMOST ALL LOADED");

    scheduleOnce(&HudLayer::fadeButtons, kControlPicturesSeconds);
    // The callback holds this, so dealloc must end the observation before the layer is gone.
    notifications().observe(this, notice::warningPoint, [this](Object* payload) { warningReached(payload); });
    schedule(&HudLayer::update);
    return true;
}

void HudLayer::update(float dt) {
    // Comes first because a stunt refills the dress's amplitude and kicks the dice, and the calls
    // below then show it in the same frame.
    showStunts();
    if (hulaOn) wobbleDress();
    if (airTimeSign) updateAirTime();
    updateZapper();
    maybeScare();
    if (diceOn) swingDice(dt);

    easeGauges();
    warnOfLowFuel(dt);
    nitroBar->setPercentage(shownNitro);
    fuelBar->setPercentage(shownFuel);
    swapGauges();
    nitroFlame->setVisible(nosAmount > 0 || nosStarted);

    // Stops below 1, the value at which updateZapper closes the display in the next frame.
    if (zapperCountdown >= 1) zapperCountdown -= dt;
    refreshLabels(dt);
    if (!recordShown && static_cast<int>(distance_) > bestDistance) {
        recordShown = true;
        showNewRecord();
    }
    wipeSplats();
}

void HudLayer::endLevelHud() {
    logLine("end level hudlayer ");
    hide({fuelIcon, nitroIcon, zapperIcon, zapperLabel, pauseSign, distanceLabel, bestLabel});
    logLine("end level hudlayer 2 ");
    hide({barBackground, hudBatch, nitroBar, fuelBar, nitroFlame});
    logLine("end level hudlayer 10");
    hide({leftDie, rightDie});
    logLine("end level hudlayer 11");
    hide({hulaGirl, hulaDress});
    logLine("end level hudlayer 12");
    hide({ropeBatch});
    logLine("end level hudlayer 22222");
    hide({airTimeSign, airTimeLabel});
    setTouchEnabled(false);
    logLine("end level hudlayer 3");

    // The results go to the parent and not to this layer, so a parent must exist. The distance is
    // passed on in whole metres.
    const auto results = make<GameOver>();
    results->initWithCoins(currentCoins, static_cast<int>(distance_));
    parent()->add(results, {.z = kResultsZ});
    logLine("end level hudlayer 4 ");
}

void HudLayer::dealloc() {
    logLine("hudlayer dealloc");
    notifications().stopObserving(this, notice::warningPoint);
    // The ropes were set up with bodies of diceWorld, so they go before it does. Resetting the
    // world frees its bodies and joints, and the body pointers must not be used after that.
    ropes.clear();
    logLine("hudlayer dealloc 1");
    stopAllActions();
    unscheduleAll();
    logLine("hudlayer dealloc 2");
    stampQueue.clear();
    logLine("hudlayer dealloc 3");
    nitroFlameLoop = wiperBack = wiperForward = nullptr;
    logLine("hudlayer dealloc 4");
    diceWorld.reset();
    logLine("hudlayer dealloc 5");
}
