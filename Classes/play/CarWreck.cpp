// The car's break-up, and its revive.

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Frames of the blast are looked up by number under this prefix: frame 0 is the still picture the
// sprite starts with, and the animation is built from 2 to 22.
constexpr std::string_view kExplosion = "FX_Car_Explosion.swf/";
constexpr float kLooseWheelBounce = 0.75f;
const b2Vec2 kWheelThrow{0.5f, 8};  // of the front wheel; the rear one goes the other way

const b2Vec2 kReviveOffset{-7, 10};  // metres from the last firm ground
constexpr float kReviveGraceSeconds = 0.25f;
constexpr int kBlinkAction = 9903;

}  // namespace

// Breaks the car into a blast, a hidden body and two loose wheels. The wheel bodies stay in the
// world, because reviveCar builds the next car around them.
void Car::dissasembleCar() {
    frontWheelSprite->stopAllActions();
    rearWheelSprite->stopAllActions();
    carLife = nosAmount = newAirTime = 0;

    explosionAnimate = numberedAnimation(kExplosion, 2, 22, 0.085f);
    const Point blast = getPositionA() + Point{0, 15} * scaleFactor;
    add(make<Sprite>(numberedName(kExplosion, 0)), {.at = blast, .scale = 1.6f, .z = 50})->run(explosionAnimate);

    world->DestroyBody(chassisBody);
    chassisBody = nullptr;
    // Box2D destroys the joints attached to a body together with it, so these pointers are cleared
    // and the joints must not be destroyed again.
    rearWheelJoint = frontWheelJoint = nullptr;

    // A blink left over from an earlier revive could have the wheels hidden at this moment or hide
    // them later, so it is stopped before they are shown.
    stopActionWithTag(kBlinkAction);
    frontWheelSprite->setVisible(true);
    rearWheelSprite->setVisible(true);
    bodySprite->setVisible(false);

    setWheelRestitution(kLooseWheelBounce);
    rearWheelBody->SetLinearVelocity({-kWheelThrow.x, kWheelThrow.y});
    frontWheelBody->SetLinearVelocity(kWheelThrow);

    playEffect(fmt::format("car_explode_0{}", randomBelow(2) + 1));
    stopEngineSound();
}

// Puts the input, timing and fuel state back before rebuildAt makes a new chassis. Clearing
// gameEnd and carDestroyContact matters most: with either still set, the next frame would count
// the run as over.
void Car::reviveCar(Object*) {
    resetGestures();
    notTilting();
    outOfFuel = false;
    drainFuel = true;
    controlState = 0;
    torque = impulseX = impulseY = tilting = tapRamp = 0;
    setWheelRestitution(wheelRestitution);
    playEffect("choir");
    lastJumpTime = diveLandingTime = tiltChangeTime = CACurrentMediaTime();

    rebuildAt(lastGroundPoint + kReviveOffset);
    gameEnd = carDestroyContact = false;
    carLife = kFullTank;
    nosAmount = 0;
    notifications().post(notice::enableTouch);

    // An odd number of toggles, since the wreck's body is hidden.
    const ActionRef toggle = act::call([this] { blink(); });
    // Nine toggles in all: one at once, seven at steps of 0.2 seconds, and one straight after the
    // last of those. The body starts hidden, so the eighth toggle hides it and the ninth leaves it
    // showing, after about 1.4 seconds.
    run(act::sequence({toggle, act::repeat(act::sequence({act::wait(0.2f), toggle}), 7), toggle}), kBlinkAction);
    reviveGrace = kReviveGraceSeconds;
}

/// The old wheels are fetched back, at whatever speed they have.
void Car::rebuildAt(const b2Vec2& place) {
    // The wheels are placed and the chassis is created before attachWheels, which needs all three
    // bodies where they belong.
    rearWheelBody->SetTransform(rearWheelPlace(place), 0);
    frontWheelBody->SetTransform(frontWheelPlace(place), 0);
    createChassis(place);
    attachWheels();
    holdAngle(0);
}

void Car::setWheelRestitution(float restitution) {
    for (b2Body* wheel : {rearWheelBody, frontWheelBody}) wheel->GetFixtureList()->SetRestitution(restitution);
}

// The body's visibility decides for all three sprites, so wheels that were out of step with it
// fall into line at the first toggle.
void Car::blink() {
    const bool show = !bodySprite->isVisible();
    for (Sprite* sprite : {bodySprite, frontWheelSprite, rearWheelSprite}) sprite->setVisible(show);
}
