// The pools of objects: filling them, marking vertices for their objects, and standing those on the road.

#include <algorithm>
#include <cmath>

#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 1.7f;  ///< of zombies and parked cars

constexpr int kParkedCarGroup = -4;
constexpr int kParkedCarLooks = 3;
// The same on both sides of x = 0, so a car whose picture is mirrored needs no outline of its own.
const std::array<b2Vec2, 4> kParkedCarOutline{{{3, -0.75f}, {1, 0.45f}, {-1, 0.45f}, {-3, -0.75f}}};

/// What is left of a pick-up's chance without its power-up.
constexpr double kUnaidedShare = 0.15;

// How far above the ground an object is let go, in metres.
const b2Vec2 kZombieLift{0, 3};
const b2Vec2 kLowObjectLift{0, 2};
constexpr float kLowestPickUp = 4;
constexpr int kPickUpHeights = 4;

b2FixtureDef headSensor(const b2Shape& shape) {
    b2FixtureDef sensor;
    sensor.shape = &shape;
    // A sensor reports contact but does not push back, so the head can be told apart by its code
    // without changing how the zombie collides.
    sensor.isSensor = true;
    // Takes the filter of a light fixture, as the trunk has, so that the head meets the same
    // things as the rest of the body.
    sensor.filter = lightFixture(shape).filter;
    setCode(sensor, ObjectTag::zombieHead);
    return sensor;
}

int randomIndex(const BoxedValues& pool) {
    // The pool must not be empty. placeObject() checks that before it calls for an index.
    return randomBelow(static_cast<int>(pool.size()));
}

b2Body* bodyIn(const BoxedValue* box) {
    return box->Getb2Body();
}

}  // namespace

void Terrain::spawnZombies(int count) {
    b2BodyDef definition = parkedBody();
    definition.angularDamping = 0.3f;
    b2PolygonShape trunk;
    // Box2D takes half sizes, so the trunk is 0.64 wide and 2.92 high.
    trunk.SetAsBox(0.32f, 1.46f);
    b2CircleShape head;
    head.m_radius = 0.64f;
    // The top of the head is at 0.96 + 0.64 = 1.6, a little above the trunk's 1.46, and the circle
    // is twice as wide as the trunk.
    head.m_p = {0, 0.96f};

    for (int made = 0; made < count; ++made) {
        const int kind = randomBelow(kZombieKinds.size());
        Zombie* zombie = batchIngame->add(make<Zombie>(), {.scale = kFigureScale, .tag = ObjectTag::zombie});
        // The kind chosen above sets the first frame, the code and the animation together. The
        // code is what playZombieSound() later looks up to find the voice.
        zombie->init(numberedName(kZombieKinds[kind].frames, 1, ".png"), kZombieKinds[kind].code);
        zombie->run(animations[kind]);
        // The fixture definitions hold pointers to the trunk and the head, which are declared
        // outside the loop and so are still there for each body.
        b2Body* body = createSleepingBody(*world, definition, zombie, {lightFixture(trunk), headSensor(head)});
        zombiePool.push_back(BoxedValue::valueWithPointer(body));
    }
}

void Terrain::spawnExplodingCars(int count) {
    b2PolygonShape hull;
    hull.Set(kParkedCarOutline.data(), kParkedCarOutline.size());
    b2FixtureDef heavy;
    heavy.shape = &hull;
    // The outline covers 4.8 square metres, so a parked car weighs 9600 kilograms and is hard to
    // shift.
    heavy.density = 2000;
    heavy.friction = 2000;
    // Box2D never lets fixtures with the same negative group touch, so parked cars pass through
    // one another.
    heavy.filter.groupIndex = kParkedCarGroup;

    for (int made = 0; made < count; ++made) {
        Sprite* car = batchIngame->add(make<Sprite>(numberedName("FX_CarWreck3.swf/", randomBelow(kParkedCarLooks))),
                                       {.scale = kFigureScale, .z = 105, .tag = ObjectTag::explodingCar});
        // One roll in four turns the car round. Only the sprite is mirrored, through a negative
        // scale across.
        const bool facesLeft = randomBelow(4) == 2;
        if (facesLeft) car->setScaleX(-kFigureScale);
        b2Body* body = createSleepingBody(*world, parkedBody(kWreckParkingPlace), car, {heavy});
        carsPool.push_back(BoxedValue::valueWithPointer(body));
    }
}

void Terrain::spawnCoins(int count) {
    for (int made = 0; made < count; ++made) {
        // Coins have no body here, only a hidden sprite, unlike the zombies, cars and road blocks.
        coinPool.emplace_back(batchIngame->add(make<Sprite>("Coin_Spin.swf/0000"),
                                               {.scale = 1.1f, .visible = false, .z = 100, .tag = ObjectTag::coin}));
    }
}

void Terrain::spawnRoadblocks(int count) {
    b2PolygonShape box;
    // Half sizes again: the block is 2 metres wide and 1.2 high.
    box.SetAsBox(1, 0.6f);
    for (int made = 0; made < count; ++made) {
        Sprite* block = batchIngame2->add(make<Sprite>("FX_RoadBlock1/0000"),
                                          {.scale = 1.6f, .visible = false, .z = 105, .tag = ObjectTag::roadBlock});
        b2Body* body = createSleepingBody(*world, parkedBody(), block, {lightFixture(box)});
        roadblockPool.push_back(BoxedValue::valueWithPointer(body));
    }
}

void Terrain::spawnDynamite(int count) {
    for (int made = 0; made < count; ++made) {
        dynamitePool.emplace_back(make<Dynamite>())->initWithWorld(world, batchBehindGround);
    }
}

/// Marks the piece that has just been drawn.
void Terrain::markObjects(const PieceObjects& objects) {
    // Comes before the other objects, so a car, mine or zombie that falls on the same vertex
    // replaces the pick-up's marker. The other way round the pick-up would win.
    if (objects.pickUp) spawnPowerUpWithType(pieceFirstVertex, vertexCount);
    spawnCars(objects.cars, objects.mines, objects.zombies, pieceFirstVertex, vertexCount);
}

void Terrain::spawnPowerUpWithType(int first, int end) {
    const int segments = (end - first) / kSegmentVertices;
    if (segments == 0) return;
    // Moves in whole segments from the piece's first vertex, so the marker lands where a segment
    // begins. spawnCars() counts in the same way, which is how the two can meet on one vertex.
    const int vertex = first + randomBelow(segments) * kSegmentVertices;
    const bool isFuel = randomBelow(2) == 1;

    const bool aided = std::ranges::count(equippedPowerUps, isFuel ? PowerUpId::fuel : PowerUpId::lightning) > 0;
    // Compared with a roll of 100, so it is a percentage: a chance of 20 stays 20 with the
    // matching power-up and drops to 3 without it.
    const double chance = (isFuel ? fuelChance : zapperChance) * (aided ? 1 : kUnaidedShare);
    if (randomBelow(100) <= chance) spawnMarkers[vertex] = isFuel ? SpawnCode::fuelCan : SpawnCode::lightning;
}

/// Cuts the piece into a section for each object of a kind. A later kind takes the place of an earlier one.
void Terrain::spawnCars(int cars, int mines, int zombies, int first, int end) {
    const auto spread = [&](SpawnCode code, int count, int freeAtEitherEnd) {
        if (count <= 0) return;
        // Takes whole segments, and any remainder at the end of the piece stays empty. The test
        // for a count of 0 above has to come first, because of this division.
        const int section = (end - first) / kSegmentVertices / count;
        // Mines and cars keep a segment free on either side: 12 segments for 2 mines make sections
        // of 6, with the mines on segments 1 to 4 and 7 to 10. Zombies may stand anywhere in their
        // section.
        const int choices = section - 2 * freeAtEitherEnd;
        // A crowded piece gets none of that kind rather than fewer: 6 cars on 12 segments have
        // sections of 2 and no room left between the free ends.
        if (choices <= 0) return;
        for (int index = 0; index < count; ++index) {
            const int segment = section * index + freeAtEitherEnd + randomBelow(choices);
            spawnMarkers[first + segment * kSegmentVertices] = code;
        }
    };
    spread(SpawnCode::explodingCar, cars, 1);
    spread(SpawnCode::mine, mines, 1);
    spread(SpawnCode::zombie, zombies, 0);
}

/// The marker stays when its pool is empty.
void Terrain::spawnItem(int vertex) {
    // A reference, so clearing it below changes the stored marker and the same vertex does not
    // give a second object.
    SpawnCode& marker = spawnMarkers[vertex];
    if (marker == SpawnCode::none) return;

    const b2Vec2 ground = toMetres(fillVertices[vertex] / vertexScale / scale);
    // Runs from this vertex to the next one, so the angle is positive where the ground climbs and
    // negative where it falls.
    const Point along = fillVertices[vertex + 1] - fillVertices[vertex];
    if (placeObject(marker, ground, std::atan2(along.y, along.x))) marker = SpawnCode::none;
}

/// False when the object's pool is empty.
bool Terrain::placeObject(SpawnCode code, const b2Vec2& ground, float slope) {
    switch (code) {
        case SpawnCode::zombie:
        case SpawnCode::otherZombie:
            if (zombiePool.empty()) return false;
            placeZombie(ground);
            return true;
        case SpawnCode::explodingCar:
            if (carsPool.empty()) return false;
            takeFromPool(carsPool, randomIndex(carsPool), ground + kLowObjectLift, slope);
            return true;
        case SpawnCode::roadBlock:
            return !roadblockPool.empty();
        case SpawnCode::mine:
            if (dynamitePool.empty()) return false;
            placeMine(ground, slope);
            return true;
        case SpawnCode::lightning:
            // Answers true even when offerPickUp() leaves a busy pick-up where it is, so the
            // marker is used up either way.
            offerPickUp(*zapper, ground, kPickUpHeights);
            return true;
        case SpawnCode::fuelCan:
            offerPickUp(*fuelCan, ground, kPickUpHeights);
            return true;
        default:
            return false;
    }
}

void Terrain::placeZombie(const b2Vec2& ground) {
    // Let go upright, with angle 0 whatever the slope, where cars and mines are tilted to match
    // the ground.
    const Ref<BoxedValue> zombie = takeFromPool(zombiePool, randomIndex(zombiePool), ground + kZombieLift, 0);
    // The cast relies on spawnZombies(), which ties each body in this pool to a Zombie.
    playZombieSound(static_cast<const Zombie&>(*nodeOf(*zombie->Getb2Body())));
    zombieActive.push_back(zombie);
}

void Terrain::placeMine(const b2Vec2& ground, float slope) {
    // Entered in the active list before the pool's entry is erased, so the mine is held by a list
    // throughout. Mines are taken from the front, not at random.
    Dynamite* mine = activeDynamites.emplace_back(dynamitePool.front());
    dynamitePool.erase(dynamitePool.begin());
    mine->setVisible(true);
    mine->setPosition(ground + kLowObjectLift, slope);
    mine->setIsActive(true);
}

Ref<BoxedValue> Terrain::takeFromPool(BoxedValues& pool, int index, const b2Vec2& place, float angle) {
    // A reference of its own, taken before the erase, keeps the box alive once the pool has let go
    // of it. The index must lie within the pool.
    Ref<BoxedValue> taken = pool[index];
    pool.erase(pool.begin() + index);
    b2Body& body = *taken->Getb2Body();
    // Moved to its place before it is woken and shown. Box2D does not allow this while the world
    // is stepping, so do not call it from a contact callback.
    body.SetTransform(place, angle);
    body.SetAwake(true);
    nodeOf(body)->setVisible(true);
    return taken;
}

/// Floats the pick-up at one of several heights a metre apart, unless it is on the road already.
void Terrain::offerPickUp(PickUp& pickUp, const b2Vec2& ground, int heights) {
    // There is a single pick-up of each sort, so without this test a new marker would snatch it
    // away from where it already floats.
    if (pickUp.getIsBusy()) return;
    // With four heights it hangs 4, 5, 6 or 7 metres above the ground, and never tilted.
    pickUp.setPosition({ground.x, ground.y + kLowestPickUp + randomBelow(heights)}, 0);
    pickUp.setIsBusy(true);
}

bool Terrain::b2ContainsObject(const BoxedValues& list, const BoxedValue* value) {
    // Compares the bodies inside the boxes rather than the boxes, so a different box around the
    // same body counts as a match.
    return std::ranges::find(list, bodyIn(value), bodyIn) != list.end();
}

void Terrain::removeZombieFromActive(const BoxedValue* value) {
    const auto last = std::ranges::find(zombieActive.rbegin(), zombieActive.rend(), bodyIn(value), bodyIn);
    // base() of a reverse iterator points one past its element, so prev is needed: a match at
    // index 1 has its base at 2. Only the latest entry for the body goes, and a body that is not
    // listed changes nothing.
    if (last != zombieActive.rend()) zombieActive.erase(std::prev(last.base()));
}
