// The two ways of turning the car. Both aim at a rate of spin, in radians per second, and leave a torque.

#include <algorithm>
#include <cmath>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/play/Car.h"

namespace {

struct TiltResponse {
    float above;
    float factor;
};

/// The further the device is tilted, the more each unit of tilt counts.
constexpr TiltResponse kTiltResponses[]{{40, 0.9f}, {30, 0.8f}, {20, 0.75f}, {15, 0.7f}, {10, 0.65f}};
constexpr float kSlightTiltFactor = 0.6f;
// A car whose maxSpin is smaller may still spin this fast.
constexpr float kLowestSpinCap = 5;

// A tilt held within one band bites harder and harder.
constexpr float kTiltBandWidth = 3;
constexpr float kSteadyTiltSeconds = 0.5f;
constexpr float kTiltRampGrowth = 1.05f;
constexpr float kFullTiltRamp = 1.5f;

// Over how many frames the spin is corrected.
constexpr float kGroundSluggishness = 15;
constexpr float kAirSluggishness = 5;
constexpr float kBlownUpGrip = 0.25f;

enum HeldSide : int { neitherSide, leftSide, rightSide };

constexpr float kHoldSpin = 2;
constexpr float kTapRampStep = 0.1f;
constexpr float kFullTapRamp = 3;
constexpr float kFreeSpinDecay = 0.98f;

float tiltFactor(float tilt) {
    // Takes the first row whose bound is below the tilt, so the table must run from high to low:
    // 25 gives 0.75, and exactly 20 gives 0.7.
    for (const TiltResponse& response : kTiltResponses) {
        if (tilt > response.above) return response.factor;
    }
    return kSlightTiltFactor;
}

}  // namespace

void Car::steerByTilt(float dt) {
    const float now = CACurrentMediaTime();
    const float tilt = std::abs(tilting);
    // A tilt of 7 lies in band 2. Leaving the band restarts the half second that a steady tilt
    // must last.
    if (const int band = static_cast<int>(tilt / kTiltBandWidth); band != controlState) {
        tiltChangeTime = now;
        controlState = band;
    }

    const float factor = tiltFactor(tilt) + 0.3f * std::min(maxSpin / 4, 1.0f);
    const float spin = std::min(tilt * tiltGain * factor, std::max(maxSpin, kLowestSpinCap));
    const float target = tilting < 0 ? -spin : spin;
    // Growing by a twentieth per frame, the ramp reaches its limit of 1.5 in nine frames.
    tiltRamp = now - tiltChangeTime < kSteadyTiltSeconds ? 1 : std::min(kFullTiltRamp, tiltRamp * kTiltRampGrowth);

    const float excess = chassisBody->GetAngularVelocity() - target;
    const float step = spinScale * tiltRamp * excess / (isGrounded ? kGroundSluggishness : kAirSluggishness);
    // A torque held for dt changes the spin by torque * dt / inertia, so the wanted step is
    // multiplied by the inertia and divided by dt, which must not be zero.
    const float correction = tiltSensitivity * step * chassisBody->GetInertia() / dt;
    torque -= blownUp ? correction * kBlownUpGrip : correction;
}

void Car::steerByHold(float dt) {
    // Holding both sides counts as holding neither.
    const HeldSide side = tiltLeftHeld == tiltRightHeld ? neitherSide : tiltLeftHeld ? leftSide : rightSide;
    const float spin = tapRamp + kHoldSpin + std::min(maxSpin / 7, 1.0f);
    const float target = side == leftSide ? spin : -spin;
    // After a mine the spin is left to run; otherwise it loses 2% per frame while no side is held.
    if (side == neitherSide && !blownUp) {
        chassisBody->SetAngularVelocity(chassisBody->GetAngularVelocity() * kFreeSpinDecay);
        tapRamp = 0;
    }

    if (side != controlState) {
        controlState = side;
        tapRamp = 0;
    } else if (side != neitherSide) {
        tapRamp = std::min(kFullTapRamp, tapRamp + kTapRampStep);
    }

    if (side == neitherSide) return;
    // The clamp limits the change per frame: at 4 rad/s off target with a maxAngularStep of 0.5,
    // the spin moves by 0.5.
    const float excess = std::clamp(chassisBody->GetAngularVelocity() - target, -maxAngularStep, maxAngularStep);
    torque -= chassisBody->GetInertia() * excess / dt;
}
