// How the wheel follows a finger, is launched, coasts and stops.

#include <algorithm>
#include <cmath>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/spin/DailySpin.h"
#include "Classes/spin/SpinPopUps.h"

using namespace engine;

namespace {

/// From the wheel's axle.
constexpr Rect kGrabArea{-167, -142, 335, 400};
constexpr float kFullTurn = 360;

// Degrees a frame.
constexpr float kSlowestFling = 10;
constexpr float kWeakFlingRaisedTo = 14;
constexpr float kFastestFling = 40;
constexpr int kRandomPushes = 10;
constexpr float kSlowestCoast = 0.2f;
constexpr float kAtRest = 0.05f;
constexpr float kSlowestPaidFling = 2;

/// The share of its speed that the wheel keeps from one frame to the next.
constexpr float kSpeedKept = 0.99f;

constexpr float kWobbleDegrees = 3;
constexpr float kFastestWobble = 5;
constexpr float kTickPerDegree = 5;
constexpr float kTickDue = 60;
constexpr float kSecondsBetweenTicks = 0.1f;

/// Clockwise from three o'clock.
float bearing(Point offset) {
    return -std::atan2(offset.y, offset.x) * kDegreesPerRadian;
}

/// The speed that a frame's turn by the finger counts for.
float flingSpeed(float turn) {
    const float size = std::abs(turn);
    if (size < kSlowestFling) return 0;
    if (size == kSlowestFling) return turn;
    return std::copysign(std::clamp(size, kWeakFlingRaisedTo, kFastestFling), turn);
}

}  // namespace

bool DailySpin::grab(Point point) {
    if (!kGrabArea.contains(point - wheel->position())) return false;
    dragging = true;
    lastRotation = wheel->rotation();
    lastFling = 0;
    return true;
}

void DailySpin::drag(const Touch& touch) {
    // Across nine o'clock this is a full turn too much, which looks the same and counts as the fastest fling.
    turnWheel(bearing(touch.location - wheel->position()) - bearing(touch.previousLocation - wheel->position()));
}

void DailySpin::letGo(Point point) {
    if (Rect{0, 0, kWindow.width, kWindow.height}.contains(point) && !hasSpin()) {
        // After a tap the hint is still there, and would cover the count-down.
        hideHint();
        openDialog<NoMoreSpins>(kPopUpZ);
    }
    dragging = false;
    idle = false;
}

void DailySpin::update(float dt) {
    dropConfetti();
    if (!hasSpin()) {
        idle = true;
        return;
    }

    if (dragging) {
        measureSpeed();
    } else {
        coast(dt);
    }
    if (idle || std::abs(speed) > kAtRest) return;
    idle = true;
    if (std::abs(lastFling) > kSlowestPaidFling) calculatePrize();
}

void DailySpin::measureSpeed() {
    speed = lastFling = flingSpeed(wheel->rotation() - lastRotation);
    lastRotation = wheel->rotation();
    // The fastest fling stays in the hand until the finger lifts.
    if (speed == 0 || std::abs(speed) == kFastestFling) return;
    dragging = false;
    idle = false;
    speed += static_cast<float>(randomBelow(kRandomPushes));
}

void DailySpin::coast(float dt) {
    tickTimer += dt;
    tickAcc += std::abs(kTickPerDegree * speed);
    wobble += std::min(speed, kFastestWobble);
    pointer->setRotation(kWobbleDegrees * std::sin(wobble));

    if (tickAcc > kTickDue && speed != 0) {
        tickAcc = 0;
        if (tickTimer > kSecondsBetweenTicks) {
            playEffect(randomBelow(2) == 0 ? "spin_single1" : "spin_single2");
            tickTimer = 0;
        }
    }

    speed *= kSpeedKept;
    if (std::abs(speed) < kSlowestCoast && speed != 0) {
        speed = 0;
        if (tickTimer > kSecondsBetweenTicks) playEffect("spin_single1");
    }
    turnWheel(speed);
}

void DailySpin::turnWheel(float angle) {
    wheel->setRotation(wheel->rotation() + angle);
    totalAngle += angle;
}

void DailySpin::normaliseAngle() {
    while (totalAngle > kFullTurn) totalAngle -= kFullTurn;
    while (totalAngle < 0) totalAngle += kFullTurn;
}

void DailySpin::settle() {
    normaliseAngle();
    // Near a segment's edge, a pointer left askew or a picture that rounding has let drift would show the wrong prize.
    wheel->setRotation(totalAngle);
    wobble = 0;
    pointer->setRotation(0);
}
