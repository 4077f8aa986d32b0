// The fuel and nitro gauges. They share one frame: one is in front while the other waits above the window.

#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/run/HudLayer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kLowFuel = 30;
constexpr float kAlarmSeconds = 0.7f;
constexpr float kSwapSeconds = 0.3f;
constexpr float kOutOfSight = 360;

// From the middle of the gauge's frame.
constexpr float kBarShift = 10;
// In a window 480 points wide the middle is 240 - 40 = 200, which puts the bars at 210 and the
// icons at 123.
constexpr float kIconShift = -77;

// The x is read when the action is built, so only the height changes.
ActionRef moveUpOrDown(const Node* node, float y) {
    return act::moveTo(kSwapSeconds, {node->position().x, y});
}

void leave(Node* node, float y = kOutOfSight) {
    node->run(moveUpOrDown(node, y));
}

// The wait is as long as one move, so the newcomer starts down just when the other gauge has gone.
void arrive(Node* node, float y) {
    node->run(act::sequence({act::wait(kSwapSeconds), moveUpOrDown(node, y)}));
}

Ref<ProgressBar> barFillingFromTheLeft(std::string_view frame, float percentage) {
    auto bar = make<ProgressBar>(frame, Point{0, 0}, Point{1, 0});
    bar->setPercentage(percentage);
    return bar;
}

}  // namespace

// Fuel starts in front, to match gaugeState. The bars are children of the layer, above hudBatch's
// z of 36, so endLevelHud has to hide them separately. Starting the shown values at the real ones
// avoids a climb from zero.
void HudLayer::addGauges() {
    const float middle = windowSize.width / 2 + gaugeOffsetX;
    const float barX = middle + kBarShift;
    const float iconX = middle + kIconShift;
    barBackground = hudBatch->add(make<Sprite>("hud-bar-bg.png"), {.at = Point{middle, 300}, .z = 9});

    nitroFlameLoop = act::forever(numberedAnimation("outsideFire.swf/", 0, 23, 0.02f));
    nitroFlame = hudBatch->add(make<Sprite>("outsideFire.swf/0000"), {.at = Point{barX, 373}, .z = 11});
    nitroFlame->run(nitroFlameLoop);
    logLine("ALMOST ALL LOADED 0");

    nitroBar = add(barFillingFromTheLeft("hud_nitro_large.png", nosAmount), {.at = Point{barX, kOutOfSight}, .z = 37});
    fuelBar = add(barFillingFromTheLeft("hud-bar-fuel.png", 1), {.at = Point{barX, 299}, .z = 38});
    nitroIcon = hudBatch->add(make<Sprite>("hud-nitro-large.png"), {.at = Point{iconX, kOutOfSight}, .z = 22});
    fuelIcon = hudBatch->add(make<Sprite>("hud_fuel_large.png"), {.at = Point{iconX, 299}, .z = 22});
    shownFuel = carLife;
    shownNitro = nosAmount;
}

// By the frame, not by the second.
void HudLayer::easeGauges() {
    // The gap of 0.75 is wider than the downward step of 0.5, which keeps the bar from trembling.
    // With carLife at 50, a shown 49.2 goes to 50.2, then to 49.7, and stays there.
    if (shownFuel < carLife - 0.75f) {
        shownFuel += 1;
    } else if (shownFuel > carLife) {
        shownFuel -= 0.5f;
    }
    // Nitro climbs by 2 a frame but falls at once. An overshoot, such as 99 to 101 for an amount
    // of 100, is put right in the next frame.
    shownNitro = shownNitro < nosAmount ? shownNitro + 2 : nosAmount;
}

// The first alarm sounds 0.7 seconds after fuel drops below 30, as the exchange sets the timer
// only once. During nitro or the start the timer stands still while the bar goes on blinking.
void HudLayer::warnOfLowFuel(float dt) {
    if (carLife >= kLowFuel || gameEnd) return;
    lowLife();
    if (!std::exchange(alarmArmed, true)) alarmTimer = kAlarmSeconds;
    if (nosStarted || isGameStarting) return;

    alarmTimer -= dt;
    if (alarmTimer > 0) return;
    playEffect("alarm");
    alarmTimer = kAlarmSeconds;
}

// Called every frame while fuel is low; the test lets one blink of 0.2 seconds end before the next
// begins. It also holds the blink back while the bar slides.
void HudLayer::lowLife() {
    if (!fuelBar->isRunningAction()) fuelBar->run(act::sequence({act::fadeTo(0.1f, 0), act::fadeTo(0.1f, 255)}));
}

void HudLayer::swapGauges() {
    // The background moves for the whole length of a swap, so it serves as the lock against
    // starting another one halfway.
    if (barBackground->isRunningAction()) return;
    // Nitro counts as changing while it burns or while easeGauges is still filling the bar after a
    // gain. The way back to fuel also waits until the car is on the ground.
    const bool nitroIsChanging = nosStarted || shownNitro < nosAmount;
    if (gaugeState == Gauge::fuel && nitroIsChanging) {
        bringNitroForward();
    } else if (gaugeState == Gauge::nitro && !nitroIsChanging && isGrounded) {
        bringFuelForward();
    }
}

void HudLayer::bringNitroForward() {
    nitroFlame->setVisible(false);
    leave(fuelIcon);
    dipBarBackground();
    leave(fuelBar);
    arrive(nitroFlame, 299);
    arrive(nitroBar, 300);
    arrive(nitroIcon, 293);
    gaugeState = Gauge::nitro;
}

// The mirror of bringNitroForward: the nitro parts leave at once and the fuel parts arrive after
// the wait. gaugeState changes right away, before the movement is over.
void HudLayer::bringFuelForward() {
    leave(nitroIcon);
    dipBarBackground();
    leave(nitroBar);
    leave(nitroFlame, 358);
    arrive(fuelBar, 299);
    arrive(fuelIcon, 299);
    gaugeState = Gauge::fuel;
}

// Up and down take 0.3 seconds each, so the frame is gone at the moment the gauges change places
// and returns with the new one.
void HudLayer::dipBarBackground() {
    barBackground->run(act::sequence({moveUpOrDown(barBackground, 363), moveUpOrDown(barBackground, 303)}));
}
