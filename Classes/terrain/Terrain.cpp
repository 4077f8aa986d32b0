// Setting the terrain up and taking it down.

#include "Classes/terrain/Terrain.h"

#include <algorithm>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Builds a terrain for one run and stops its actions and timers at the end. initWithWorld drives
// the setup: batches and pick-ups come first, then animations, pools, textures, coin patterns and
// piece shapes, and last the static body and the opening ground. The order matters, because
// building ground adds fixtures to groundBody and can draw objects and coins from the pools that
// fillPools has filled.
constexpr int kPooledZombies = 10;
constexpr int kPooledCars = 10;
// arrangeCoinsFromPattern must leave one coin over, so a full pool of 170 can lay a pattern of at
// most 169 points.
constexpr int kPooledCoins = 170;
constexpr int kPooledRoadBlocks = 3;
constexpr int kPooledMines = 10;

void putAway(PickUp& pickUp) {
    pickUp.setPosition(kParkingPlace, 0);
    pickUp.setAnimatedIdle(false);
    pickUp.setIsBusy(false);
}

}  // namespace

Terrain::~Terrain() {
    dealloc();
}

// Leaves Box2D alone, since the world may be gone by now and groundBody with it.
void Terrain::dealloc() {
    logLine("dealloc terrain");
    stopAllActions();
    unscheduleAll();
}

void Terrain::initWithWorld(b2World* physics) {
    logLine("INIT WORLD TERRAIN");
    scale = idiomFactor();
    world = physics;
    // These and flips are not members, so a new terrain would otherwise carry on from the last
    // run's end and bridge pattern.
    lastTerrainEnd = {};
    sign = 1;
    bridgePatternCount = 0;

    logLine("loading init batch nodes");
    initBatchNodes();
    logLine("loaded init batch nodes");
    initPickUps();
    lastCoinSoundTime = CACurrentMediaTime();
    flips = 0;

    checkUpgradesTerrain();
    logLine("loaded checkupgradesterrain");
    initAnimations();
    logLine("loaded initAnimations");
    initPools();
    logLine("loaded initPools");
    initFgTextures();
    logLine("loaded initFgTextures");
    loadCoinPatterns();
    logLine("loaded loadCoinPatterns");
    initialiseTerrainPieces();
    logLine("loaded initialiseTerrainPieces");
    fillPools();

    initTerrainBody();
    logLine("loaded initTerrainBody");
    initStartingTerrain();
    logLine("loaded initStartingTerrain");
    calculateTerrainDraw();
    logLine("loaded calculateterraindraw");
    maxYSinceHighCoins = kNoHeight;
    shader = shaders().find(kShaderPositionTexture);
}

void Terrain::initBatchNodes() {
    batchIngame = add(make<SpriteBatch>(artName("ingame.png")), {.z = 101});
    batchIngame2 = add(make<SpriteBatch>(artName("ingame2.png")), {.z = 101});
    // Shares its picture with batchIngame2 but needs a batch of its own, because the bridges' back
    // trusses go behind the car and the front ones before it.
    batchBehindGround = add(make<SpriteBatch>(artName("ingame2.png")), {.z = -2, .tag = ObjectTag::flameBatch});
}

void Terrain::initPickUps() {
    fuelCan = make<FuelCan>();
    fuelCan->initWithWorld(world, this);
    logLine("loaded fuel can");
    zapper = make<LightninZapper>();
    zapper->initWithWorld(world, this);
    putAway(*zapper);
    logLine("loaded lightning zapper");
    putAway(*fuelCan);
}

void Terrain::checkUpgradesTerrain() {
    std::ranges::transform(kPowerUpSlots, equippedPowerUps.begin(), [](const PowerUpSlotKeys& slot) {
        return static_cast<PowerUpId>(settings().getInt(slot.id));
    });
}

/// Makes room at once, so that moving an object between lists never allocates during the run.
void Terrain::initPools() {
    for (BoxedValues* zombies : {&zombiePool, &zombieActive}) zombies->reserve(kPooledZombies);
    for (Sprites* coins : {&coinPool, &activeCoins}) coins->reserve(kPooledCoins);
    for (auto* mines : {&dynamitePool, &activeDynamites}) mines->reserve(kPooledMines);
    carsPool.reserve(kPooledCars);
    roadblockPool.reserve(kPooledRoadBlocks);
}

void Terrain::fillPools() {
    spawnZombies(kPooledZombies);
    logLine("loaded spawnZombies");
    spawnExplodingCars(kPooledCars);
    logLine("loaded spawnExplodingCars");
    spawnCoins(kPooledCoins);
    logLine("loaded spawnCoins");
    spawnRoadblocks(kPooledRoadBlocks);
    logLine("loaded spawnRoadblocks");
    spawnDynamite(kPooledMines);
    logLine("loaded spawnDynamite");
}

void Terrain::initTerrainBody() {
    // A default definition is a static body at the origin without rotation, so fixtures can be
    // given in world metres as they are.
    const b2BodyDef fixedAtTheOrigin;
    groundBody = world->CreateBody(&fixedAtTheOrigin);
}
