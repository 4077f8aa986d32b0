// The car's frame. Each stage adds to or replaces the push of those before it, so their order is the car's feel.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/core/Helpers.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"

namespace {

// Speeds are in metres per second, lengths in metres and times in seconds.

// The opening of a run.
constexpr float kAlarmTime = 0.25f;
constexpr float kIgnitionTime = 1;
constexpr float kDrivingTime = 2;
constexpr float kGateEasing = 0.1f;

// The cruise speed rises in steps.
constexpr int kSpeedSteps = 9;
constexpr float kSecondsPerSpeedStep = 5;
constexpr float kSpeedPerStep = 0.15f;
constexpr float kSpeedLimitInMegaBoosts = 5;

// The share of the missing speed that one frame makes up, and the speed that one frame of braking takes.
constexpr float kNitroThrottle = 0.5f;
constexpr float kThrottle = 0.25f;
constexpr float kOverspeedBrake = 0.3f;
constexpr float kEmptyTankBrake = 0.5f;

constexpr float kJumpReach = 6;  // the ground must be nearer than this
constexpr float kJumpRepeatTime = 0.05f;
constexpr float kTakeOffTime = 0.15f;

constexpr float kDivePull = 6;
constexpr float kFullDiveHeight = 5;

// The share of the upward speed that one frame takes from a settling car.
constexpr float kFirmDamping = 0.4f;
constexpr float kLightDamping = 0.05f;

constexpr float kGlideHeight = 10;
constexpr float kGlideAngle = 0.3f;
constexpr float kGlideLift = 0.2f;

constexpr float kMineThrow = 28;
constexpr float kMineFastRise = 15;  // a car rising faster keeps a fifth of that speed on top
constexpr float kMineBrake = 0.2f;
constexpr float kZombieSlowdown = 20;

constexpr float kFuelPerCan = 25;
constexpr float kStallSpeed = 5;
// Far into the run, the engine grows thirsty.
constexpr float kThirstFrom = 2000;
constexpr float kThirstRamp = 3000;
// Taken from the tank in each frame, whatever dt is: 0.05 at 3500 metres, 0.1 from 5000 on.
constexpr float kFullThirst = 0.1f;

float secondsSince(float moment) {
    return CACurrentMediaTime() - moment;
}

bool isPastOpeningGround() {
    return distance_ > canDrainFuelDistance / PTM_RATIO;
}

}  // namespace

void Car::updateCar(float dt) {
    if (chassisBody) zapperBody->SetTransform(chassisBody->GetPosition(), chassisBody->GetAngle());
    followClock(dt);
    if (!chassisBody) return;
    watchForFallThroughGap();
    if (carDestroyContact) return;

    senseGround();
    // Counts down only on the ground, so the grace cannot run out in the air.
    if (reviveGrace > 0 && isGrounded) reviveGrace -= dt;
    if (runTime <= kDrivingTime) return;
    measureSlope();
    // Comes before the gameEnd check because this call is what pauses the motor once the run is
    // over.
    updateEngineSound();
    if (gameEnd) return;
    tuneEngineSound();

    beginStep();
    if (isGameStarting) {
        leaveStartGate();
    } else {
        drive(dt);
    }
    dampBounce();
    reelFromMine();
    glide();
    // At the gate the speed is set outright, so whatever push the stages have gathered is left
    // unused.
    if (!isGameStarting) applyForces();
    if (reviveGrace > 0) holdAngle(0);

    // Before burnFuel(), whose test for the end of the run must see whether the nitro has just
    // gone out.
    burnNitro(dt);
    burnFuel(dt);
    // Box2D changes the velocity as soon as an impulse is applied, so the cap has to follow
    // applyForces().
    limitSpeed();
    carStunts(dt);
    updateExhaustFlame();
    updateGroundFlames(*rearWheelSprite, rWheelContact, &Car::emitFireFromLeft);
    updateGroundFlames(*frontWheelSprite, fWheelContact, &Car::emitFireFromRight);
}

void Car::followClock(float dt) {
    runTime += dt;
    // At most one step per frame: with speedStep at 3 the rise comes after 15 seconds, and the one
    // at 9, after 45 seconds, is the last.
    if (speedStep <= kSpeedSteps && runTime > speedStep * kSecondsPerSpeedStep) {
        ++speedStep;
        cruiseSpeed += kSpeedPerStep;
    }
    if (!alarmPlayed && runTime > kAlarmTime) {
        playEffect("Truck_Alarm_01");
        alarmPlayed = true;
    }
    // Set again in every frame at the gate, so a tank that runs dry there puts the nitro out only
    // until the next frame.
    if (isGameStarting && runTime > kIgnitionTime) nosStarted = true;
}

void Car::beginStep() {
    // A whole turn brings the angle back to zero, which is how the next flip comes to count.
    constexpr double kTurn = 2 * std::numbers::pi;
    const double angle = chassisBody->GetAngle();
    if (std::abs(angle) > kTurn) {
        chassisBody->SetTransform(chassisBody->GetPosition(), static_cast<float>(angle - std::copysign(kTurn, angle)));
    }

    impulseX = impulseY = brake = 0;
    carVelocityX = velocity().x;
    carVelocityY = velocity().y;
    carPositionX = chassisBody->GetWorldCenter().x;
    carPositionY = chassisBody->GetWorldCenter().y;
}

float Car::targetSpeed() const {
    return nosStarted ? cruiseSpeed + currentNitroBonus : cruiseSpeed;
}

void Car::leaveStartGate() {
    const float speed = velocity().x;
    // Closes a tenth of the gap per frame: from rest towards 20 m/s, 2 and then 3.8. The vertical
    // speed is zeroed.
    if (isGrounded) chassisBody->SetLinearVelocity({speed + (targetSpeed() - speed) * kGateEasing, 0});
}

void Car::drive(float dt) {
    // The wheels may still touch in the first frames after take-off; without the delay the jump
    // would count as over at once.
    if (isGrounded && secondsSince(lastJumpTime) > kTakeOffTime) isJumping = false;
    torque = 0;
    if (tiltControls) {
        steerByTilt(dt);
    } else {
        steerByHold(dt);
    }
    jumpIfAsked();
    diveIfAsked();
    // Runs before touchDown(), so a boost won by this landing reaches the throttle in the next
    // frame.
    throttle();
    if (isGrounded) {
        touchDown();
    } else if (nosAmount > 0) {
        drainFuel = false;
    }
    // Last, because it replaces the brake that throttle() may have set.
    coastOnEmptyTank();
}

/// A swipe that comes too early waits for the ground, for as long as the finger stays down.
void Car::jumpIfAsked() {
    const bool hasFooting = (!isJumping && rayCallbacks[groundPointRay].foundFooting()) || reviveGrace > 0;
    if (!swipeUp || !hasFooting || distanceToTerrain >= kJumpReach) return;
    if (secondsSince(lastJumpTime) <= kJumpRepeatTime) return;

    lastJumpTime = CACurrentMediaTime();
    impulseY += mass() * jumpImpulse;
    // Cancels the fall first: at -4 m/s the push grows by 4 per unit of mass, so the car leaves at
    // jumpImpulse.
    if (velocity().y < 0) impulseY += mass() * -velocity().y;
    playEffect("jump");
    isJumping = true;
    swipeUp = false;
}

void Car::diveIfAsked() {
    if (isGrounded || !swipeDown || blownUp) return;
    // The angle is taken once, when the dive begins; applyForces() holds it until touchDown()
    // clears the lock.
    if (!diveLocked) {
        diveLocked = true;
        diveAngle = chassisBody->GetAngle();
    }
    if (isInMineBlast()) return;

    // Assigned, not added: it stops the rise and drops any jump's push from this same frame.
    if (velocity().y > 0) impulseY = mass() * -velocity().y;
    // At 2.5 metres the pull is 3 m/s per frame; from 5 metres up it is the full 6.
    impulseY -= mass() * kDivePull * std::min(distanceToTerrain / kFullDiveHeight, 1.0f);
    if (!diving) playEffect("swipeDown");
    diving = true;
    isJumping = false;
}

void Car::throttle() {
    const float missing = targetSpeed() - velocity().x;
    if (missing <= 0) {
        if (isGrounded) brake = mass() * kOverspeedBrake;
    } else if (nosStarted) {
        impulseX = mass() * missing * kNitroThrottle;
    } else if (!outOfFuel) {
        impulseX = mass() * missing * kThrottle;
    }
}

void Car::coastOnEmptyTank() {
    if (nosStarted || carLife > 0 || !(rWheelContact || fWheelContact)) return;
    if (velocity().x > 0) brake = mass() * kEmptyTankBrake;
    outOfFuel = true;
}

void Car::dampBounce() {
    const float rise = velocity().y;
    if (isJumping || blownUp || rise <= 0) return;
    // A rise of 10 m/s loses 4 in a frame after a dive or a revival, 0.5 after another graded
    // landing. The result replaces the impulse gathered so far.
    if (secondsSince(diveLandingTime) < diveLandingDamp || reviveGrace > 0) {
        impulseY = mass() * -rise * kFirmDamping;
    } else if (secondsSince(landingTime) < landingDamp) {
        impulseY = mass() * -rise * kLightDamping;
    }
}

bool Car::isInMineBlast() const {
    return secondsSince(explosionTime) < explosionDuration;
}

void Car::reelFromMine() {
    if (isInMineBlast()) {
        brake = mass() * velocity().x * kMineBrake;
    } else {
        blownUp = false;
    }
}

void Car::glide() {
    if (!canGlide || swipeDown || isJumping) return;
    if (distanceToTerrain > kGlideHeight && velocity().y < 0 && std::abs(chassisBody->GetAngle()) < kGlideAngle) {
        impulseY += mass() * kGlideLift;
    }
}

void Car::applyForces() {
    if (reviveGrace > 0) impulseX = 0;
    chassisBody->ApplyLinearImpulseToCenter({impulseX - brake, impulseY}, true);
    // While the dive is locked the steering's torque is dropped, so the car cannot turn out of it.
    if (diveLocked) {
        holdAngle(diveAngle);
    } else {
        chassisBody->ApplyTorque(torque, true);
    }
}

void Car::burnNitro(float dt) {
    // On the opening ground the tank may hold more than kFullTank; the surplus is cut off once the
    // car is past it.
    if (nosAmount > kFullTank && isPastOpeningGround()) nosAmount = kFullTank;
    if (!nosStarted) return;
    nosAmount -= (nitroDrain - nitroSaving) * dt;
    if (nosAmount <= 0) nosStarted = false;
}

void Car::burnFuel(float dt) {
    carLife = std::clamp(carLife, 0.0f, kFullTank);
    if (drainFuel && isPastOpeningGround()) {
        if (distance_ > kThirstFrom) {
            fuelDrainExtra = kFullThirst * std::min(1.0f, (distance_ - kThirstFrom) / kThirstRamp);
        }
        carLife -= fuelDrain * dt + fuelDrainExtra;
    }
    // An empty tank alone does not end the run: the car rolls on until it is on the ground at 5
    // m/s or less with no nitro burning.
    if (carLife <= 0 && !nosStarted && velocity().x <= kStallSpeed && isGrounded) gameEnd = true;
}

/// Forwards and upwards only; a fall may be as fast as it likes.
void Car::limitSpeed() {
    const float limit = kSpeedLimitInMegaBoosts * megaBoostBonus;
    if (velocity().x > limit) chassisBody->SetLinearVelocity({limit, velocity().y});
    if (velocity().y > limit) chassisBody->SetLinearVelocity({velocity().x, limit});
}

void Car::fuelPickup() {
    carLife += kFuelPerCan;
    outOfFuel = false;
    playEffect("fuel_glug");
}

void Car::dynamiteExplosion() {
    if (blownUp || !chassisBody) return;
    explosionTime = CACurrentMediaTime();
    blownUp = true;

    float spin = 10 + randomBelow(5);
    if (randomBelow(2) == 0) spin = -spin;
    const float rise = velocity().y;
    // A rise of 20 becomes 20 / 5 + 28 = 32; at 15 or below it is 28.
    chassisBody->SetLinearVelocity({velocity().x, rise > kMineFastRise ? rise / 5 + kMineThrow : kMineThrow});
    chassisBody->SetAngularVelocity(swipeDown ? spin * 0.25f : spin);
}

void Car::hitZombie() {
    if (nosStarted || !isGrounded || !chassisBody || ignoresZombies) return;
    impulseX = 0;
    const float speed = velocity().x;
    // From 50 m/s the car drops to 30; at 15 it stops and is not thrown back.
    const float slowed = std::max(0.0f, speed - kZombieSlowdown);
    chassisBody->ApplyLinearImpulse({mass() * (slowed - speed), 0}, chassisBody->GetPosition(), true);
}
