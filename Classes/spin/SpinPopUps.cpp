/*
 * Builds and animates two dialogs: one shows a prize as a pulsing figure with lights chasing round
 * it, the other a running count-down to the free spin. Each builds its panel and buttons first,
 * then schedules a method that keeps it moving. Neither changes the player's coins: DailySpin
 * stores the winnings itself.
 */
#include "Classes/spin/SpinPopUps.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/spin/DailySpin.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Sixteen lights 17 apart span 15 * 17 = 255, which leads from x 112 to the right-hand corner at
// 367. A change to the count or the spacing has to move that corner too.
constexpr int kLightsAcross = 16;
constexpr int kLightsUp = 5;
constexpr float kLightSpacing = 17;
constexpr Point kTopLeftLight{112, 225};
constexpr Point kTopRightLight{367, 225};
constexpr Point kBottomLeftLight{112, 120};
/// Every third light is lit.
constexpr int kLightPhases = 3;
constexpr float kChaseSeconds = 0.1f;

constexpr float kSecondsBetweenAds = 60;

Point lightSteps(int across, int up) {
    return Point{static_cast<float>(across), static_cast<float>(up)} * kLightSpacing;
}

}  // namespace

void YouWonPanel::initWithPrize(int coins) {
    build("youWonAtlas", "you_won_spinBK.png");
    okButton = addChoice({"ok_win_d.png", "ok_win.png"}, {240, 140}, &YouWonPanel::okAction);
    prizeLabel = add(make<Label>(intToString(coins), font::yellowGradient),
                     {.at = Point{240, 170}, .scale = 0.8f * contentScale(), .z = 4});
    initializeLights();
    // The pulse keeps to the label's own size, which doubles with the HD art, so the figure reads the same at both.
    const float size = contentScale();
    prizeLabel->run(act::forever(act::sequence({act::scaleTo(0.5f, 0.8f * size), act::scaleTo(0.5f, 1.2f * size)})));
    playEffect("cheer");
}

// The four rows run clockwise and place each corner once, which makes 16 + 5 + 16 + 5 = 42 lights.
// That divides by three, so the chase has no seam where the last light meets the first.
void YouWonPanel::initializeLights() {
    for (int i = 0; i < kLightsAcross; ++i) addLight(kTopLeftLight + lightSteps(i, 0), i);
    for (int i = 1; i <= kLightsUp; ++i) addLight(kTopRightLight + lightSteps(0, -i), i);
    for (int i = kLightsAcross - 1; i >= 0; --i) addLight(kBottomLeftLight + lightSteps(i, 0), i);
    for (int i = 0; i < kLightsUp; ++i) addLight(kBottomLeftLight + lightSteps(0, i + 1), i);
    // addLight() has lit the places with remainder 1, so the first step of the chase goes on to 2.
    lightPhase = 2;
    schedule(&YouWonPanel::iterateLights, kChaseSeconds);
}

void YouWonPanel::addLight(Point centre, int placeInRow) {
    lights.push_back(addButton(*this, {"circle_spin_glow.png", "circle_spin.png"}, centre, 4));
    lights.back()->setIsSelected(placeInRow % kLightPhases == 1);
}

void YouWonPanel::iterateLights(float) {
    // Here the index runs round the whole ring, not along one row as in addLight(). Phase 0 lights
    // 0, 3, 6 and so on, and phase 1 lights 1, 4, 7, so the pattern moves one place clockwise at
    // each call.
    for (int i = 0; i < std::ssize(lights); ++i) lights[i]->setIsSelected(i % kLightPhases == lightPhase);
    lightPhase = (lightPhase + 1) % kLightPhases;
}

void YouWonPanel::okAction() {
    // Only the pacing is kept: no advertisement is shown here.
    if (firstTimeSpinPlayed || CACurrentMediaTime() - timeSinceSpinAdShown > kSecondsBetweenAds) {
        firstTimeSpinPlayed = false;
        consoleLine("********************** SHOW AD POWERUPS ***************");
        timeSinceSpinAdShown = CACurrentMediaTime();
    }
    dismiss();
}

bool NoMoreSpins::init() {
    build("noMoreSpins", "noSpinsLeftBKG.png");
    okButton = addChoice({"ok_d.png", "ok.png"}, {140, 130}, &NoMoreSpins::end);
    getSpinsButton = addChoice({"getSpins_d.png", "getSpins.png"}, {300, 130}, &NoMoreSpins::getSpinsF);
    countdownLabel = add(make<Label>("", font::greyGradient), {.at = Point{240, 155}, .scale = 0.5f * contentScale()});
    // Called once directly, so that the label does not stay blank until the first scheduled call.
    calculateTimeRemaining(0);
    schedule(&NoMoreSpins::calculateTimeRemaining);
    return true;
}

void NoMoreSpins::calculateTimeRemaining(float) {
    const int seconds = secondsToFreeSpin();
    // For example, 3725 seconds reads 1h:02m:05s.
    countdownLabel->setText(fmt::format("{}h:{:02}m:{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void NoMoreSpins::end() {
    dismiss();
}

void NoMoreSpins::getSpinsF() {
    leaveThrough(&DailySpin::goToSpins);
}
