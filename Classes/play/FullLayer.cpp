/*
 * Builds and holds together one run: it sets up the backdrop, the play layer and the HUD as
 * children and draws the sky itself. A notification at a change of city picks the next sky, and
 * tick then scrolls towards it a little in each frame. The play layer reports back through this
 * class, which passes blood and wiper requests on to the HUD. A wreck reported through carDies
 * leads either to a countdown that posts the revive notice or, after a delay, to endLevel.
 */
#include "Classes/play/FullLayer.h"

#include "Classes/core/Art.h"
#include "Classes/core/Cities.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/BackgroundLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/play/UVScroll.h"
#include "Classes/run/HudLayer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// City n has its sky at 0.2 * (n - 1) of the picture: city 1 at 0, city 3 at 0.4 and city 5 at
// 0.8.
constexpr double kSkyPerCity = 0.2;
constexpr double kSkyStepPerFrame = 0.001;

constexpr int kSecondsToRevive = 4;
constexpr float kSecondsToLevelEnd = 3;
constexpr float kRestartFade = 2;

/// Layers are set up before they join the container.
template <typename T>
Ref<T> initialised(Ref<T> layer) {
    layer->init();
    return layer;
}

std::string reviveText(int seconds) {
    return fmt::format("REVIVE IN {}", seconds);
}

}  // namespace

Ref<Scene> FullLayer::scene() {
    logLine("Beginning fulllayer scene");
    const auto layer = make<FullLayer>();
    layer->init();
    return sceneWith(layer);
}

void FullLayer::pauseSchedulerAndActionsRecursive(Node* node) {
    node->pause();
    for (Node* child : node->children()) pauseSchedulerAndActionsRecursive(child);
}

void FullLayer::resumeSchedulerAndActionsRecursive(Node* node) {
    node->resume();
    for (Node* child : node->children()) resumeSchedulerAndActionsRecursive(child);
}

FullLayer::FullLayer() = default;

FullLayer::~FullLayer() {
    dealloc();
}

bool FullLayer::init() {
    logLine("Beginning fulllayer init");
    Layer::init();
    winSize = director().windowSize();
    skyTexture = textures().find(artName("sky_gradient_v4.png"));
    logLine("loaded skytextures");
    // The handler captures this, so dealloc has to withdraw it before the layer is gone.
    notifications().observe(this, notice::transitionTimeSky, [this](Object* payload) { transitionSky(payload); });
    megaBoostStarted = false;

    // The z values give the drawing order: backdrop 1, play layer 2, HUD 3, and the revive label
    // above them at 10.
    backdrop = add(initialised(make<BackgroundLayer>()), {.z = 1, .tag = ObjectTag::backdrop});
    logLine("loaded background");
    isGameStarting = true;

    skyScroll = std::make_unique<UVScroll>();
    skyScroll->init();
    logLine("loaded UVScroll");

    const auto play = initialised(make<GameLayer>());
    logLine("loaded GameLayer");
    gameLayer = add(play, {.anchor = anchor::bottom, .z = 2, .tag = ObjectTag::gameLayer});

    hudLayer = add(initialised(make<HudLayer>()), {.z = 3, .tag = ObjectTag::hud});

    reviveLabel = add(make<Label>("", font::greyGradient), {.at = winSize.centre(), .visible = false, .z = 10});
    schedule(&FullLayer::tick);
    return true;
}

void FullLayer::dealloc() {
    logLine("deallocing 8");
    unschedule(&FullLayer::tick);
    skyScroll.reset();
    notifications().stopObserving(this, notice::transitionTimeSky);
    logLine("deallocing 9");
}

bool FullLayer::setFade(float) {
    return true;
}

void FullLayer::sendActionToHud() {
    hudLayer->cleanWindow();
}

void FullLayer::sendBloodToHUD(Point point) {
    for (int splats = randomBelow(2) + 1; splats > 0; --splats) hudLayer->sprayBlood(point);
}

void FullLayer::draw() {
    skyScroll->draw(winSize, skyTexture, skyOffset);
}

// The previous city is kept because city 2 comes up three times in the cycle. The first call
// starts from 0 and 0, finds no such pair and falls back to city 2; the next calls give 3 (from 1,
// 2), then 2 (from 2, 3), then 4 (from 3, 2).
void FullLayer::transitionSky(Object*) {
    const int current = skyTo == 0 ? kFirstCity : skyTo;
    skyTo = cityAfter(skyFrom, current);
    skyFrom = current;
}

/// Walks the sky towards its city's band, where it comes to rest less than a step below.
void FullLayer::tick() {
    const auto nudge = [this](double step) { skyOffset = static_cast<float>(skyOffset + step); };
    if (skyTo == kFirstCity) {
        // City 1 lies at the bottom of the range, so the sky only moves down here and stops at the
        // first value below zero.
        if (skyOffset >= 0) nudge(-kSkyStepPerFrame);
    } else if (skyTo != 0) {
        const double target = kSkyPerCity * (skyTo - 1);
        if (skyOffset < target) nudge(kSkyStepPerFrame);
        // This test sees the offset as the line above left it. At a target of 0.2, a sky at 0.1995
        // goes up to 0.2005 and back down within the same call, so it is drawn standing still.
        if (skyOffset > target) nudge(-kSkyStepPerFrame);
    }
}

void FullLayer::carDies() {
    // reviveUsed is kept for the life of this layer, so a run has one revive at most and a second
    // wreck ends the level.
    if (!isEquipped(PowerUpId::revive) || reviveUsed) {
        scheduleOnce(&FullLayer::endLevel, kSecondsToLevelEnd);
        return;
    }
    reviveUsed = true;
    // The first number stands for two seconds, while the wreck burns.
    reviveLabel->setText(reviveText(kSecondsToRevive - 1));
    reviveLabel->setVisible(true);
    schedule(&FullLayer::countDownRevive, 1);
    reviveCount = kSecondsToRevive;
}

// From 4 the count goes to 3, 2 and 1, each shown on the label; the fourth call reaches 0, stops
// the timer and asks for the revive.
void FullLayer::countDownRevive() {
    if (--reviveCount != 0) {
        reviveLabel->setText(reviveText(reviveCount));
        return;
    }
    unschedule(&FullLayer::countDownRevive);
    notifications().post(notice::reviveCar);
    reviveLabel->setVisible(false);
}

void FullLayer::endLevel() {
    // Ending the level twice would open a second end screen or replace the scene twice, so later
    // calls are ignored.
    if (levelEnded != 0) return;
    ++levelEnded;
    // The tutorial has no end screen: a new run fades in instead.
    if (tutorial) {
        removeAllChildren();
        director().replaceScene(scene(), Transition::fade(kRestartFade));
    } else {
        hudLayer->endLevelHud();
    }
}
