// Setting a run up and tearing it down.

#include "Classes/play/GameLayer.h"

#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/Car.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/MyContactListener.h"
#include "Classes/terrain/Terrain.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

const b2Vec2 kGravity{0, -14};
constexpr float kAccelerometerInterval = 0.016f;

}  // namespace

GameLayer::GameLayer() = default;

GameLayer::~GameLayer() {
    dealloc();
}

// The order matters. The world must exist before the terrain and the car, which are built in it;
// the car is added to the terrain; and buildYard must come before initAnimations, which places the
// gate by the yard's picture.
bool GameLayer::init() {
    Layer::init();
    layoutFactor = idiomFactor();
    winSize = director().windowSize();
    input().setAccelerometerInterval(kAccelerometerInterval);
    switchMusic("game.mp3");

    touchZones = KeyArray::create();
    touchStarts = KeyArray::create();
    touchStartTime = CACurrentMediaTime();
    resetRunState();
    checkUpgrades();
    logLine("loaded checkupgrades");
    setTouchEnabled(true);
    setAccelerometerEnabled(true);

    buildYard();
    initAnimations();
    logLine("loaded initanitmations");
    createWorld();
    logLine("loaded createworld");
    createTerrain();
    initilizeCar();
    logLine("loaded init car");
    contactListener = std::make_unique<MyContactListener>();
    // The world keeps a bare pointer to the listener, so this layer owns the listener and must
    // keep it for as long as the world can step.
    world->SetContactListener(contactListener.get());

    notifications().observe(this, notice::enableTouch, [this](Object* payload) { enabletouch(payload); });
    schedule(&GameLayer::tick);
    car->notTiltingLeft();
    car->notTiltingRight();
    return true;
}

// These values live outside the layer and outlast it, so a new run would otherwise begin with the
// coins, distance and ended state of the last one.
void GameLayer::resetRunState() {
    carPositionX = carPositionY = carVelocityX = distance_ = tilting = 0;
    zapperIsActive = isPaused = gameEnd = false;
    currentCoins = totalCoins = 0;
    tutorial = settings().getBool(stored::tutorialsActive);
}

void GameLayer::checkUpgrades() {
    // The stronger power-up wins and the two do not add up: with both coin power-ups equipped the
    // multiplier is 4, not 6 or 8. The magnet is chosen in the same way, with 0 for none.
    coinMultiplier = isEquipped(PowerUpId::coinsX4) ? 4 : isEquipped(PowerUpId::coinsX2) ? 2 : 1;
    coindMagnet = isEquipped(PowerUpId::megaMagnet) ? 8 : isEquipped(PowerUpId::magnet) ? 4 : 0;
}

void GameLayer::createWorld() {
    world = std::make_unique<b2World>(kGravity);
    world->SetAutoClearForces(true);
    world->SetWarmStarting(true);
}

void GameLayer::createTerrain() {
    // The yard at 102, its light at 103 and the gate at 105 are siblings of the terrain, so they
    // are drawn over it and over the car inside it.
    terrain = add(make<Terrain>(), {.z = 101, .tag = ObjectTag::terrain});
    logLine("loaded terrain");
    terrain->initWithWorld(world.get());
    logLine("loaded init terrain");
}

void GameLayer::carsInit() {
    if (!cars.empty()) return;
    for (const CarTuning& tuning : carCatalogue()) {
        const auto record = make<car_params>(tuning);
        record->isUnlocked = settings().getBool(stored::isUnlocked(tuning.key));
        cars.emplace(tuning.key, record);
    }
}

void GameLayer::initilizeCar() {
    carsInit();
    car = terrain->add(make<Car>(), {.z = 20, .tag = ObjectTag::car});
    // The selected key must be in the catalogue, since at() throws for a key it does not hold.
    car->initWithWorld(world.get(), cars.at(selectedCarKey()));
}

// Valid only once this layer has been added to FullLayer. init runs before that, so nothing called
// from init may use it.
FullLayer& GameLayer::container() const {
    return static_cast<FullLayer&>(*parent());
}

void GameLayer::dealloc() {
    logLine("deallocing 1");
    cars.clear();
    touchZones = touchStarts = nullptr;
    logLine("deallocing 2");
    notifications().stopObserving(this, notice::enableTouch);
    impoundLightLoop = gate1Anim = gateExplosionAnim = gate2Anim = nullptr;
    gateParticles1Anim = gateParticles2Anim = gateParticles3Anim = gateParticles4Anim = nullptr;
    logLine("deallocing 3");
    // The children can outlive this call, so their actions are stopped before the world that they
    // may refer to is destroyed.
    for (Node* child : children()) child->stopAllActions();
    logLine("deallocing 4");
    // The world goes before the listener it points to, and not the other way round.
    world.reset();
    logLine("deallocing 5");
    logLine("deallocing 6");
    contactListener.reset();
    logLine("deallocing 7");
}
