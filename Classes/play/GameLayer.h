#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "Classes/core/Boxes.h"
#include "Classes/play/CarCatalogue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class b2World;
class Car;
class FullLayer;
class MyContactListener;
class Terrain;

/// The play layer of a run, a child of FullLayer. It owns the physics world, holds the terrain with the car and the
/// impound yard, turns touches and tilt into the car's orders, and runs the frame.
class GameLayer : public engine::Layer {
public:
    GameLayer();
    ~GameLayer() override;

    bool init() override;

private:
    enum HoldZone : int { noZone, rightZone, leftZone };
    struct GatePiece;
    static const std::array<GatePiece, 7> kGatePieces;
    static constexpr int kDialogZ = 102;

    // GameLayer.cpp
    void dealloc();
    void resetRunState();
    void checkUpgrades();
    void createWorld();
    void createTerrain();
    void carsInit();
    void initilizeCar();
    FullLayer& container() const;

    // GameLayerInput.cpp
    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }
    void accelerationChanged(const engine::Acceleration& acceleration) override;
    void holdZone(const std::string& identity, HoldZone zone);
    HoldZone releaseZone(const std::string& identity);
    void swipe(engine::Point way);
    void steerByHeldZones();
    void releaseAllZones();
    void enabletouch(engine::Object*);
    void pauseGame();
    void haltScene();

    // GameLayerGate.cpp
    void buildYard();
    void initAnimations();
    void playIntro(float cameraX);
    void removeYardOnceBehind(float cameraX);
    float gateEdge() const;

    // GameLayerTutorial.cpp
    void showNextTutorialPanel();
    void afterTutorial();

    // GameLayerFrame.cpp
    void tick(float dt);
    void endRun();
    void moveWorld(float dt, float cameraX);
    void placeSpritesOnBodies();
    void followCar(float cameraX);

    std::unique_ptr<b2World> world;
    std::unique_ptr<MyContactListener> contactListener;
    std::map<std::string, engine::Ref<car_params>> cars;
    Terrain* terrain = nullptr;
    Car* car = nullptr;
    engine::Size winSize;
    float layoutFactor = 1;
    int runActive = 1;  ///< 0 from the car's break-up until its revive
    bool sceneFadedIn = false;
    std::array<bool, 8> tutorialShown{};

    // The impound yard.
    engine::Sprite* impound = nullptr;
    engine::Sprite* impoundLight = nullptr;
    engine::ActionRef impoundLightLoop;
    engine::Sprite *gateExplosion{}, *gate1{}, *gate2{};
    engine::Sprite *gateParticles1{}, *gateParticles2{}, *gateParticles3{}, *gateParticles4{};
    engine::ActionRef gateExplosionAnim, gate1Anim, gate2Anim;
    engine::ActionRef gateParticles1Anim, gateParticles2Anim, gateParticles3Anim, gateParticles4Anim;
    float gateScale = 1.8f;
    bool gateImpactPlayed = false;
    bool gateBroken = false;  ///< the yard has been removed

    // The camera.
    float introCameraOffset = 45;  ///< points to the right; it melts away after the intro
    engine::Point previousCameraCenter;
    engine::Point cameraCenter;

    // The fingers, each under its touch's address.
    engine::Ref<KeyArray> touchZones;
    engine::Ref<KeyArray> touchStarts;
    engine::Point touchLocation;
    bool leftHeld = false;
    bool rightHeld = false;
    float touchStartTime = 0;
    float holdDelay = 0.03f;  ///< seconds before a held zone steers
};
