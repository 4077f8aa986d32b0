// Landings, flips and air time: where nitro comes from.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"
#include "Classes/play/LandingGrades.h"
#include "Classes/terrain/Terrain.h"

namespace {

constexpr float kDiveAirTimeShare = 0.25f;  // of the air time that a landing otherwise needs
constexpr float kFullRewardAirTime = 1.5f;
constexpr float kLeastReward = 0.7f;
constexpr float kChainedBoostNitro = 25;
constexpr float kTutorialNitroLesson = 200;  // metres

constexpr float kMegaFlameScale = 1.25f;
constexpr engine::Point kMegaFlameShift{5, 0};

constexpr double kLevelAngle = std::numbers::pi / 4;
constexpr double kFlipAngle = std::numbers::pi;
constexpr float kFlipNitro = 50;

}  // namespace

/// Runs in every frame on the ground.
void Car::touchDown() {
    const float now = CACurrentMediaTime();
    flips = 0;
    if (diving) {
        diving = false;
        diveLandingTime = now;
        chassisBody->SetAngularDamping(angularDamping);
    }
    diveLocked = false;

    // Reads swipeDown before it is cleared below. gradeLanding() zeroes lastAirTime, so the
    // following frames on the ground do not grade the same landing again.
    landingPending = lastAirTime > (swipeDown ? gradeAirTime * kDiveAirTimeShare : gradeAirTime);
    if (landingPending) landingTime = swipeDown ? 0 : now;
    swipeDown = false;
    if (landingPending) gradeLanding();

    if (!nosStarted) drainFuel = true;
}

void Car::gradeLanding() {
    // A flight of 1.2 seconds earns 0.8 of the nitro; below 1.05 seconds the share is 0.7.
    const float reward = std::clamp(lastAirTime / kFullRewardAirTime, kLeastReward, 1.0f);
    const float offSlope = groundAngle - chassisBody->GetAngle();
    // Sine and cosine drop whole turns: slope 0.1 against car angle 6.2 gives -6.1, which becomes
    // 0.18, about 10.5 degrees.
    landingAngle = std::abs(std::atan2(std::sin(offSlope), std::cos(offSlope))) * engine::kDegreesPerRadian;

    // First, because startMegaBoost() overwrites the bonus and the flame that startBoost() sets.
    if (landingAngle < kBoostLandingDegrees) startBoost(reward);
    if (const LandingGrade* grade = landingGradeFor(landingAngle)) {
        stuntsArray[grade->stunt] = true;
        nosAmount += grade->nitro * reward;
        playEffect(isI9100 && !grade->plainerEffect.empty() ? grade->plainerEffect : grade->effect);
        if (grade->stunt == Stunt::megaBoost) startMegaBoost();
    }
    landingPending = false;
    lastAirTime = airTime = newAirTime = 0;
}

void Car::startBoost(float reward) {
    playEffect("car_nitrostart");
    currentNitroBonus = nitroBonus;
    flameScaleFactor = 1;
    nitroFlameSprite->setPosition(exhaustPoint);

    // A landing with nitro still burning adds up to 25 nitro and a flash instead; far enough into
    // the tutorial it counts as a fresh start.
    const bool startsAfresh = !nosStarted || (tutorial && distance_ > kTutorialNitroLesson);
    nitroFlash = !startsAfresh;
    if (startsAfresh) {
        nosStarted = true;
    } else {
        nosAmount += reward * kChainedBoostNitro;
    }
}

void Car::startMegaBoost() {
    currentNitroBonus = megaBoostBonus;
    flameScaleFactor = kMegaFlameScale;
    nitroFlameSprite->setPosition(exhaustPoint + kMegaFlameShift);
    megaBoostStarted = true;
    ++megaBoostCount;
}

void Car::carStunts(float dt) {
    const double angle = chassisBody->GetAngle();
    if (std::abs(angle) <= kLevelAngle) bFlipAllowed = fFlipAllowed = true;
    // A flip is paid at the half turn. payFlip() then clears the permission, and the car must come
    // back within 45 degrees of level to earn another.
    if (angle > kFlipAngle && bFlipAllowed) payFlip(nBackFlips, bFlipAllowed);
    if (angle < -kFlipAngle && fFlipAllowed) payFlip(nFrontFlips, fFlipAllowed);
    if (isGrounded) nBackFlips = nFrontFlips = 0;

    // The reset leaves lastAirTime alone, so touchDown() can still read how long the flight was
    // after the landing has cleared the others.
    if (isGrounded || carBodyContact) {
        airTime = newAirTime = 0;
    } else if (!isGameStarting) {
        newAirTime = airTime;
        airTime += dt;
        lastAirTime = airTime;
    }
}

void Car::payFlip(int& count, bool& allowed) {
    nosAmount += kFlipNitro;
    ++count;
    // The car must be a child of a Terrain, for the cast is not checked.
    static_cast<Terrain*>(parent())->backFlip(bodySprite->position());
    allowed = false;
}
