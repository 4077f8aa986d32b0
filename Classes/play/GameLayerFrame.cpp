// One frame of a run.

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/play/BackgroundLayer.h"
#include "Classes/play/Car.h"
#include "Classes/play/ContactRules.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/terrain/Terrain.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kSolverIterations = 12;
constexpr float kRecycleBehind = 400;        // points behind the car
// The offset starts at 45 points, so it takes 45 / 0.125 = 360 frames after the intro to melt
// away.
constexpr float kIntroOffsetDecay = 0.125f;  // points a frame

/// From a body to the middle of its picture, in points.
Point pictureOffset(int tag) {
    switch (tag) {
        case ObjectTag::explodingCar:
            return {0, 26};
        case ObjectTag::roadBlock:
            return {45, 50};
        case ObjectTag::dynamite:
            return {0, -15};
        default:
            return {};
    }
}

// Must follow the physics step, so that the contact counts are those of this frame; the stomp rule
// and the car then read isGrounded.
void readWheelContacts() {
    fWheelContact = numFootContactsForFrontWheel > 0;
    rWheelContact = numFootContactsForRearWheel > 0;
    isGrounded = fWheelContact || rWheelContact;
}

}  // namespace

// Input comes first, then physics, terrain, contact rules, and last the car and the sprites, so
// that each stage works on what the one before has settled. Until the scene has faded in, physics
// and terrain run but neither the rules nor the car's own update does.
void GameLayer::tick(float dt) {
    Time_ += dt;
    if (!terrain) return;
    steerByHeldZones();
    world->Step(dt, kSolverIterations, kSolverIterations);

    // The whole frame goes by where the last one left the camera.
    const Point corner{camera().centre.x, camera().centre.y};
    terrain->setOffSetX(corner.x);
    terrain->calculateTerrainDraw();
    if (tutorial) showNextTutorialPanel();
    readWheelContacts();
    if (isGameStarting) sceneFadedIn = container().setFade(0.5f);

    if (car && sceneFadedIn) {
        if (isGameStarting) playIntro(corner.x);
        removeYardOnceBehind(corner.x);
        // The rules run after Step has returned, because Box2D does not allow bodies to be created
        // or destroyed while it is stepping. The object is made afresh in each frame since it
        // holds this frame's corner and scale.
        ContactRules{*car, *terrain, container(), corner, scale()}.apply(contactListener->contacts);
        if (carDestroyContact) gameEnd = true;
        // gameEnd stays set while the wreck lies there; runActive makes sure that endRun is called
        // once for it. The frame is cut short because the car has just lost its chassis.
        if (gameEnd && runActive == 1) {
            endRun();
            return;
        }
        moveWorld(dt, corner.x);
    }
    if (car) {
        for (Sprite* bolt : terrain->getLightnings()) bolt->setPosition(car->getPositionA());
    }
}

// Touches are switched off and the held zones and swipes cleared first, so that no order given
// before the wreck is still in force at a revive. The container is told last, as it decides how
// things go on.
void GameLayer::endRun() {
    logLine("game end");
    runActive = 0;
    setTouchEnabled(false);
    releaseAllZones();
    swipeUp = swipeDown = false;
    car->dissasembleCar();
    container().carDies();
}

void GameLayer::moveWorld(float dt, float cameraX) {
    car->updateCar(dt);
    terrain->tick(dt);
    placeSpritesOnBodies();
    terrain->picukpObjects(car->getCGPointPosition());
    // During the intro and after a wreck the bodies and sprites still move, but no distance is
    // counted and the camera is not moved from here; in the intro playIntro moves it.
    if (gameEnd || isGameStarting) return;

    followCar(cameraX);
    if (introCameraOffset > 0) introCameraOffset -= kIntroOffsetDecay;
    distance_ += car->getSpeed() * dt;
}

void GameLayer::placeSpritesOnBodies() {
    // With the car at 1000 points, whatever lies left of 600 goes back to its pool.
    const float leftBehind = carPositionX * PTM_RATIO * layoutFactor - kRecycleBehind;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        Node* node = nodeOf(*body);
        if (!node) continue;
        node->setPosition((toPoints(body->GetPosition()) + pictureOffset(node->tag())) * layoutFactor);
        // Box2D counts radians anticlockwise and the node degrees clockwise, hence the sign: a
        // quarter turn of +1.57 becomes -90.
        node->setRotation(-body->GetAngle() * kDegreesPerRadian);
        // Called for every body that far back in each frame; returnToPool itself turns away those
        // without a pool and those already in it.
        if (node->position().x < leftBehind) ContactRules::returnToPool(*terrain, *body);
    }
}

void GameLayer::followCar(float cameraX) {
    car->followWithCameraFromLayer(this);
    // The centre is shifted first and the eye then set to the same x, so the camera slides
    // sideways without turning.
    camera().eye.x = camera().centre.x += introCameraOffset;

    // The x is the one from the start of the frame, before the camera was moved above, so the
    // backdrop follows one frame behind.
    cameraCenter.x = cameraX;
    auto* backdrop = static_cast<BackgroundLayer*>(container().childWithTag(ObjectTag::backdrop));
    backdrop->updateWithPlayerPosition(previousCameraCenter, cameraCenter, terrain);
    previousCameraCenter = cameraCenter;
}
