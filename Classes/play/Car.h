#pragma once

#include <box2d/box2d.h>

#include <array>
#include <optional>

#include "Classes/play/CarCatalogue.h"
#include "engine/scene/Sprite.h"

/// The player's car: a chassis on two sprung wheels, pushed along by impulses and turned by torque.
/// It is a child of the terrain, and works on its own copy of the tuning. The world owns its bodies, and the play
/// layer puts its sprites on them. From a break-up until the revive it has no chassis.
class Car : public engine::Node, private CarTuning {
public:
    /// Finds the ground under a point. It keeps its last report until a ray meets something else.
    struct RayCastClosestCallback : b2RayCastCallback {
        static constexpr float kReach = 1000;  ///< metres

        void castDown(const b2World& world, const b2Vec2& from);
        float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing, float part) override;

        /// In metres.
        float distance() const { return fraction * kReach; }
        /// Something was found, and it is not a bridge's gap.
        bool foundFooting() const;

        std::optional<int> fixtureCode;  ///< not the fixture itself, which a break-up may destroy
        float fraction = 1;
        b2Vec2 point{0, 0};
        b2Vec2 normal{0, 0};
    };

    ~Car() override;

    void initWithWorld(b2World* physics, const car_params* params);
    /// One frame of driving, after the physics step.
    void updateCar(float dt);
    /// Aims and zooms the layer: further out with speed and height.
    void followWithCameraFromLayer(engine::Node* layer);

    // The hold buttons.
    void tiltLeft() { tiltLeftHeld = true; }
    void tiltRight() { tiltRightHeld = true; }
    void notTiltingLeft() { tiltLeftHeld = false; }
    void notTiltingRight() { tiltRightHeld = false; }
    void notTilting() { tiltLeftHeld = tiltRightHeld = false; }

    void fuelPickup();
    /// Throws the car up, spinning.
    void dynamiteExplosion();
    /// Slows the car, unless it flies, burns nitro or is built for the job.
    void hitZombie();
    /// Blows the chassis away and lets the wheels bounce off.
    void dissasembleCar();
    /// Pauses the engine's sound; driving on resumes it.
    void stopEngineSound();

    /// The chassis, or null. Without one, the readings of it below are zero.
    b2Body* theCar() const { return chassisBody; }
    /// In metres.
    b2Vec2 getVectorPosition() const { return chassisBody ? chassisBody->GetPosition() : b2Vec2_zero; }
    /// In points.
    engine::Point getPositionA() const;
    /// Where the body was last shown, in points.
    engine::Point getCGPointPosition() const { return bodySprite->position(); }
    /// Radians; a positive angle lifts the nose.
    float getAngle() const { return chassisBody ? chassisBody->GetAngle() : 0; }
    float getAngularSpeed() const { return chassisBody ? chassisBody->GetAngularVelocity() : 0; }
    /// Forwards, in metres per second.
    float getSpeed() const { return chassisBody ? chassisBody->GetLinearVelocity().x : 0; }
    /// In metres, from the middle of the chassis.
    float getDistanceToTerrain() const { return distanceToTerrain; }

private:
    enum Ray { distanceRay, cameraRay, groundPointRay, rayCount };
    enum class EngineSound { none, normal, nitro };

    static constexpr float kFullTank = 100;        ///< of fuel or of nitro
    static constexpr float kSettlingTime = 0.25f;  ///< seconds in which a landed car is kept from bouncing
    static constexpr int kStrongNitroSaving = 8;

    // Car.cpp
    void dealloc();
    void checkUpgrades();
    void copyTuning(const CarTuning& tuning);
    void resetRunState();
    void resetGestures();
    void createSprites();
    void defineFixtures();
    void createChassis(const b2Vec2& place);
    void createZapperRange(const b2Vec2& place);
    b2Body* createWheel(const b2Vec2& place, float radius, engine::Sprite* sprite);
    b2Vec2 frontWheelPlace(const b2Vec2& chassis) const;
    b2Vec2 rearWheelPlace(const b2Vec2& chassis) const;
    void attachWheels();
    b2WheelJoint* suspend(b2Body* wheel);
    b2Vec2 roofCentre() const;

    // CarRays.cpp
    void watchForFallThroughGap();
    void senseGround();
    void measureSlope();

    // CarDriving.cpp
    void followClock(float dt);
    void beginStep();
    void leaveStartGate();
    void drive(float dt);
    void jumpIfAsked();
    void diveIfAsked();
    void throttle();
    void coastOnEmptyTank();
    void dampBounce();
    void reelFromMine();
    void glide();
    void applyForces();
    void burnNitro(float dt);
    void burnFuel(float dt);
    void limitSpeed();
    float targetSpeed() const;
    bool isInMineBlast() const;
    b2Vec2 velocity() const { return chassisBody->GetLinearVelocity(); }
    float mass() const { return chassisBody->GetMass(); }
    void holdAngle(float angle) { chassisBody->SetTransform(chassisBody->GetWorldCenter(), angle); }

    // CarSteering.cpp
    void steerByTilt(float dt);
    void steerByHold(float dt);

    // CarStunts.cpp
    void touchDown();
    void gradeLanding();
    void startBoost(float reward);
    void startMegaBoost();
    void carStunts(float dt);
    void payFlip(int& count, bool& allowed);

    // CarCamera.cpp
    void updateZoom();
    engine::Point viewCorner();

    // CarEffects.cpp
    void createFlames();
    void updateExhaustFlame();
    void updateGroundFlames(engine::Sprite& wheel, bool onGround, void (Car::*emit)());
    void emitFireFromLeft() { emitFire(*rearWheelSprite); }
    void emitFireFromRight() { emitFire(*frontWheelSprite); }
    void emitFire(const engine::Sprite& wheel);
    static void removeDust(engine::Node* flame) { flame->removeFromParent(); }
    void stopNitroAnimation() { nitroFlameSprite->stopAction(nitroFlameAction); }
    void updateEngineSound();
    void playEngineSound();
    void tuneEngineSound();
    void setEngineSoundOptions(float pitch, float pan, float gain);

    // CarWreck.cpp
    void reviveCar(engine::Object*);
    void rebuildAt(const b2Vec2& place);
    void setWheelRestitution(float restitution);
    void blink();

    // Pictures.
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* frontWheelSprite = nullptr;
    engine::Sprite* rearWheelSprite = nullptr;
    engine::Sprite* nitroFlameSprite = nullptr;
    engine::Ref<engine::Sprite> zapperRangeSprite;  ///< never shown; it only names its body
    engine::ActionRef nitroFlameAction;
    engine::ActionRef groundFlameAnimate;
    engine::ActionRef explosionAnimate;
    int scaleFactor = 1;

    // Physics.
    b2World* world = nullptr;
    b2Body* chassisBody = nullptr;
    b2Body* frontWheelBody = nullptr;
    b2Body* rearWheelBody = nullptr;
    b2Body* zapperBody = nullptr;
    b2WheelJoint* frontWheelJoint = nullptr;
    b2WheelJoint* rearWheelJoint = nullptr;
    b2CircleShape wheelShape;
    b2FixtureDef wheelFixtureDef;
    b2FixtureDef roofFixtureDef;
    b2FixtureDef chassisFixtureDef;
    float carPosX = 0;  ///< where the run starts, in points
    float carPosY = 120;

    // What sets some cars and some power-ups apart.
    bool ignoresZombies = false;
    bool canGlide = false;
    float nitroFlameScale = 0;
    int nitroSaving = 0;  ///< per second
    float speedUpgrade = 0;

    // The ground, in metres and radians.
    std::array<RayCastClosestCallback, rayCount> rayCallbacks;
    float distanceToTerrain = 0;
    b2Vec2 groundNormal{0, 0};
    b2Vec2 groundPoint{0, 0};
    float groundAngle = 0;
    b2Vec2 lastGroundPoint{0, 0};  ///< the last one that was no gap; a revive starts from it
    b2Vec2 lastRoofCentre{0, 0};

    // This frame's push.
    float torque = 0;
    float impulseX = 0;
    float impulseY = 0;
    float brake = 0;

    // Speed and fuel.
    float runTime = 0;
    int speedStep = 1;
    float currentNitroBonus = 0;
    bool drainFuel = false;
    bool outOfFuel = false;
    float fuelDrainExtra = 0;  ///< per frame

    // Steering. Fields named "...Time" from here on are moments of the game clock, except the air times.
    bool tiltControls = false;
    float tiltSensitivity = 1;
    bool tiltLeftHeld = false;
    bool tiltRightHeld = false;
    int controlState = -1;  ///< the band of tilt, or the side held
    float tiltChangeTime = 0;
    float tiltRamp = 0;
    float tapRamp = 0;

    // Jumps, dives, landings, mines.
    float lastJumpTime = 0;
    bool diving = false;
    bool diveLocked = false;  ///< the chassis is held at diveAngle
    float diveAngle = 0;
    float diveLandingTime = 0;
    float diveLandingDamp = kSettlingTime;
    float airTime = 0;
    float lastAirTime = 2;  ///< so that leaving the gate is graded as a landing
    bool landingPending = false;
    float landingAngle = 0;  ///< degrees
    float landingTime = 0;
    float landingDamp = kSettlingTime;
    bool blownUp = false;
    float explosionTime = 0;
    float explosionDuration = 0.5f;
    float reviveGrace = 0;  ///< seconds on the ground for which a revived car is held level

    // Camera, in points.
    float minCameraHeight = 70;
    float cameraHeight = minCameraHeight;
    float cameraLookSpeed = 0;
    float cameraZoom = 1;
    float cameraScale = 1;
    float introCameraY = 0;

    // Flame and sound.
    float flameScaleFactor = 1.5f;
    bool nitroFlash = false;
    bool alarmPlayed = false;
    bool engineSoundStarted = false;
    bool engineSoundPlaying = false;
    int engineSoundId = -1;
    EngineSound engineSoundMode = EngineSound::none;
    int soundFrameCount = 0;
};
