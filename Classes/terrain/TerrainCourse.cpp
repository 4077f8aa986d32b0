// Which pieces follow each other: the opening ground, the tutorial's course, and the bands of distance.

#include <algorithm>
#include <functional>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

/// A fixed number, or one rolled afresh each time it is used.
class Roll {
public:
    // Not explicit, so the tables can write a plain number where a Roll is expected, as in
    // straight(4, {.zombies = 2}). Both bounds are then equal and choices is 1.
    constexpr Roll(int fixed) : Roll(fixed, fixed) {}
    // The upper bound is included: {1, 3} keeps lowest 1 and choices 3, so a roll is 1 plus 0, 1
    // or 2. Give the bounds in rising order, or choices falls to 0 or less and the second bound is
    // ignored.
    constexpr Roll(int least, int most) : lowest(least), choices(most - least + 1) {}

    int operator()() const { return choices > 1 ? lowest + randomBelow(choices) : lowest; }

private:
    int lowest;
    int choices;
};

constexpr Roll kZeroOrOne{0, 1};
constexpr Roll kOneOrTwo{1, 2};

/// Stands for as many mines as the distance calls for.
constexpr int kByDistance = -1;

/// What a piece of the tables carries.
struct Load {
    Roll zombies = 0;
    int mines = 0;
    Roll cars = 0;
    // Allows a pick-up but does not promise one: markObjects() then lets spawnPowerUpWithType()
    // try its chance.
    bool pickUp = true;

    PieceObjects roll(int minesByDistance) const {
        // Counts are rolled when the piece is laid, so one table entry can give one zombie now and
        // two the next time. A fixed number of mines, such as the 1 in kBandB, ignores the
        // distance.
        return {zombies(), mines == kByDistance ? minesByDistance : mines, cars(), pickUp};
    }
};

/// Lays one piece at the end of the ground.
using Piece = std::function<void(Terrain&, int minesByDistance)>;
/// The pieces that are laid in one go.
using Stretch = std::vector<Piece>;

constexpr PieceCoins kNoCoins{};

Piece straight(Roll length, Load load) {
    // Captures by value, because the Piece sits in a table long after the arguments are gone.
    // lastTerrainEnd is not captured but read when the piece runs, so the piece joins on to
    // whatever was laid just before it.
    return [=](Terrain& terrain, int mines) {
        const auto units = static_cast<float>(length());
        terrain.addStreightTerrain(lastTerrainEnd, units, kNoCoins, load.roll(mines));
    };
}

Piece hills(Roll points, int width, int height, PieceCoins coins, Load load) {
    return [=](Terrain& terrain, int mines) {
        // The start counts as a point, so 3 makes two slopes and {3, 5} makes two to four.
        const int count = points();
        terrain.generateHills(count, lastTerrainEnd, width, height, coins, load.roll(mines));
    };
}

Piece drop(float length, float depth, PieceCoins coins) {
    // A positive depth falls and a negative one climbs, since addTerrainType6() subtracts each
    // step. The mine count is unused because a drop carries no objects.
    return [=](Terrain& terrain, int) { terrain.addTerrainType6(lastTerrainEnd, length, depth, coins); };
}

Piece bump(int length, int height) {
    return [=](Terrain& terrain, int) { terrain.addTerrain(lastTerrainEnd, terrainCustomTypes::bump, length, height); };
}

void anyDrop(Terrain& terrain, int) {
    // 30 to 79 divided by 250 gives a depth from 0.12 to about 0.32.
    terrain.addTerrainType6(lastTerrainEnd, 2, static_cast<float>(Roll{30, 79}()) / 250, kNoCoins);
}

void anyBump(Terrain& terrain, int) {
    // Rolled once and used for both length and height, so a bump keeps its proportions at any
    // size.
    const int size = Roll{200, 799}();
    terrain.addTerrain(lastTerrainEnd, terrainCustomTypes::bump, size, size);
}

void ramp(Terrain& terrain, int) {
    terrain.addRamp(lastTerrainEnd, 400, 1, 0.01f);
}

constexpr Load kAZombie{.zombies = kZeroOrOne};
constexpr Load kZombies{.zombies = kOneOrTwo};
constexpr Load kZombiesAndCar{.zombies = kOneOrTwo, .cars = 1};
constexpr Load kZombiesAndMines{.zombies = kOneOrTwo, .mines = kByDistance};
constexpr Load kEverything{.zombies = kOneOrTwo, .mines = kByDistance, .cars = kZeroOrOne};

// Coins are {count, startX, lift, rows}.
const std::vector<Stretch> kOpeningCycle{
    {straight(4, {.zombies = 2})},
    {hills(3, 400, 100, kNoCoins, kZombies)},
    {drop(2, 0.25f, {10, 5, 3, 1})},
    {straight({1, 3}, kZombiesAndMines)},
    {hills(3, 600, 100, kNoCoins, {.zombies = {1, 3}})},
    {drop(1.25f, 0.5f, {20, 5, 3, 2}), straight(2, {.cars = 1}), bump(400, 300), straight({2, 4}, kZombiesAndMines)},
    {hills({3, 5}, 600, 200, kNoCoins, kZombies)},
    {hills(3, 700, 250, {30, 0, 6, 2}, {})},
    {straight({2, 4}, kZombiesAndCar)},
    {hills(3, 800, 300, {30, 0, 6, 2}, {.mines = kByDistance})},
};

/// The stretch for the rolls above the previous bucket's, up to and with `lastRoll`.
struct Bucket {
    // Buckets must stand in rising order for the binary search in rollStretch(). Rolls start at 0,
    // so in kBandA the 5 gives its stretch six rolls, 0 to 5, and the 10 after it gives five, 6 to
    // 10.
    int lastRoll;
    Stretch stretch;
};
using Band = std::vector<Bucket>;

const Band kBandA{
    {5, {hills(3, 200, 80, kNoCoins, kZombies)}},
    {10, {hills(3, 250, 100, kNoCoins, kZombies)}},
    {20, {hills(3, 600, 200, {10, 0, 3, 1}, kZombies)}},
    {30, {straight(1, kEverything), ramp}},
    {40, {drop(2, 0.15f, {20, 2, 5, 2})}},
    {60, {straight(2, kZombiesAndMines), anyBump, straight(2, kEverything)}},
    {70, {drop(2, 0.3f, {20, 0, 3, 2})}},
    {80, {drop(1, -0.25f, kNoCoins)}},
    {90, {anyDrop}},
    {110, {hills(3, 800, 300, {20, 0, 3, 1}, kAZombie), hills(3, 400, 100, kNoCoins, kAZombie)}},
    {119, {straight(2, kEverything), straight(2, kEverything)}},
};

const Band kBandB{
    {5, {hills(3, 200, 70, kNoCoins, kZombiesAndMines)}},
    {10, {hills(3, 250, 50, kNoCoins, kZombies)}},
    {20, {hills(3, 600, 200, {10, 0, 3, 1}, kZombies)}},
    {30, {straight(1, kZombiesAndCar), drop(2, -0.1f, {20, 2, 5, 2})}},
    {40, {drop(2, 0.15f, {20, 2, 5, 2})}},
    {60, {straight(2, kZombiesAndCar), drop(2, -0.15f, {20, 2, 5, 2}), straight(2, kZombiesAndMines)}},
    {70, {drop(2, 0.3f, {20, 0, 3, 2})}},
    {80, {drop(1, -0.25f, kNoCoins)}},
    {90, {anyDrop}},
    {110,
     {hills(3, 800, 300, {20, 0, 3, 1}, {.zombies = kZeroOrOne, .mines = 1}), hills(3, 400, 100, kNoCoins, kAZombie)}},
    {119, {straight(2, {.zombies = kOneOrTwo, .cars = kZeroOrOne}), straight(2, kZombiesAndMines)}},
};

// Must stand above kBandC, which copies it twice. Variables in one file are initialised in the
// order they are written, so further down the copies would be taken from a vector that is not
// built yet.
const Stretch kHillsThenRipples{
    hills(3, 500, 150, {20, 0, 3, 1}, {.zombies = kZeroOrOne, .mines = kByDistance}),
    hills(5, 120, 20, kNoCoins, {.zombies = kZeroOrOne, .pickUp = false}),
};

const Band kBandC{
    {0, kHillsThenRipples},
    {20,
     {hills(5, 250, 60, {10, 0, 3, 1}, {.zombies = kOneOrTwo, .mines = 1, .pickUp = false}),
      hills(3, 400, 70, kNoCoins, {.zombies = kOneOrTwo, .pickUp = false})}},
    {30, {straight(1, {.zombies = kOneOrTwo, .mines = kByDistance, .pickUp = false})}},
    {40, {hills(3, 800, 300, {20, 0, 3, 1}, kAZombie), drop(2.5f, 0.15f, {20, 2, 5, 2})}},
    {59, kHillsThenRipples},
};

/// What holds from a distance on, until the next leg begins.
struct Leg {
    // Belongs to the leg itself: at exactly 1500 metres the leg of 1500 already holds. The entries
    // of kLegs must rise and the first must be 0, as legAt() depends on both.
    float fromMetres;
    Roll mines;
    const Band* band;  ///< null for the opening cycle
};

constexpr std::array kLegs{
    Leg{0, 0, nullptr},    Leg{1500, 1, nullptr},          Leg{3000, 1, &kBandA}, Leg{5000, kOneOrTwo, &kBandA},
    Leg{7500, 2, &kBandB}, Leg{10000, kOneOrTwo, &kBandC},
};

const Leg& legAt(float metres) {
    // upper_bound finds the first leg that begins beyond the distance, and prev steps back to the
    // one in force: 4000 finds the leg of 5000 and returns that of 3000. Raising a negative
    // distance to 0 keeps the search from stopping at the first leg, which has nothing before it.
    return *std::prev(std::ranges::upper_bound(kLegs, std::max(metres, 0.f), {}, &Leg::fromMetres));
}

const Stretch& rollStretch(const Band& band) {
    // The roll goes no higher than the last bucket's number, so a bucket is found each time.
    // kBandC has 60 rolls: 0 picks the first bucket and 41 to 59 the last, and as both hold the
    // same stretch it comes up 20 times in 60.
    return std::ranges::lower_bound(band, randomBelow(band.back().lastRoll + 1), {}, &Bucket::lastRoll)->stretch;
}

/// Hills begin by rising below this height, and by falling from it up.
constexpr float kHighGround = 50;
constexpr Point kStartOfTheRoad{-5, 0};

constexpr std::array kTutorialBridge{1, 1, 1, 0, 1, 1, 1};
constexpr float kTutorialGapWidth = 400;

}  // namespace

void Terrain::generateTerrain() {
    // Chosen afresh for each stretch before its hills are laid. rollCrestsAndTroughs() flips it
    // after every slope, and later hills of the same stretch carry on from there.
    sign = lastTerrainEnd.y < kHighGround ? 1 : -1;
    const Leg& leg = legAt(distance_);
    // Rolled once for the whole stretch, so its pieces that go by distance share one number.
    // Before 1500 metres it is 0, and those pieces get no mines.
    minesPerPiece = leg.mines();

    for (const Piece& piece : leg.band ? rollStretch(*leg.band) : kOpeningCycle[cycleStep]) {
        piece(*this, minesPerPiece);
    }
    // Step 9, the last of the ten stretches, is followed by step 0. Stretches rolled from a band
    // leave the step where it was.
    if (!leg.band) cycleStep = (cycleStep + 1) % static_cast<int>(kOpeningCycle.size());

    // maxYSinceHighCoins holds the top of the last curved piece. Straight pieces do not update it
    // and generateHills() leaves out its final point, so the end of the ground is compared too.
    placeHighCoins({lastTerrainEnd.x, std::max(maxYSinceHighCoins, lastTerrainEnd.y)});
    // Without the reset, a following stretch made of straight pieces alone would place its coins
    // by the height of an older hill.
    maxYSinceHighCoins = kNoHeight;
}

void Terrain::initStartingTerrain() {
    if (tutorial) {
        layTutorialCourse();
    } else {
        addStreightTerrain(kStartOfTheRoad, 5, kNoCoins, {});
        addStreightTerrain(lastTerrainEnd, 9, kNoCoins, {.zombies = 4, .pickUp = true});
    }
    // Taken after the pieces are laid, since each one moves lastTerrainEnd. It is in outline
    // units, not metres: without the tutorial, 14 straight units of 200 from x = -5 end at 2795.
    canDrainFuelDistance = lastTerrainEnd.x;
}

/// Each part of it lies where a tutorial panel teaches what it needs.
void Terrain::layTutorialCourse() {
    addStreightTerrain(kStartOfTheRoad, 8, kNoCoins, {});
    addStreightTerrain(lastTerrainEnd, 4, kNoCoins, {.zombies = 3});
    addTerrainType6(lastTerrainEnd, 1, -0.5f, kNoCoins);
    addTerrainType6(lastTerrainEnd, 2.2f, 0.35f, {10, 6, 2, 1});
    addTerrainType6(lastTerrainEnd, 2.2f, 0.35f, {10, 6, 2, 1});
    addStreightTerrain(lastTerrainEnd, 10, kNoCoins, {.zombies = 3});
    addTerrain(lastTerrainEnd, terrainCustomTypes::bump, 700, 300);
    placeHighCoins(lastTerrainEnd);
    addStreightTerrain(lastTerrainEnd, 23, {15, 0, 2, 1}, {});

    gapWidth = kTutorialGapWidth;
    addBridge(lastTerrainEnd, kTutorialBridge, false);
    addBridgeEnd(lastTerrainEnd);

    addStreightTerrain(lastTerrainEnd, 5, kNoCoins, {});
    addStreightTerrain(lastTerrainEnd, 5, {30, 5, 4, 3}, {});
    addStreightTerrain(lastTerrainEnd, 5, kNoCoins, {});
    addTerrain(lastTerrainEnd, terrainCustomTypes::bump, 800, 400);
    placeHighCoins(lastTerrainEnd);
    addStreightTerrain(lastTerrainEnd, 6, kNoCoins, {.zombies = 4, .cars = 1});
    addStreightTerrain(lastTerrainEnd, 6, kNoCoins, {.zombies = 4, .cars = 1});
    addStreightTerrain(lastTerrainEnd, 8, {20, 5, 4, 1}, {.zombies = 4, .cars = kOneOrTwo()});
    addTerrainType6(lastTerrainEnd, 4, 0.04f, {10, 9, 2, 1});
    addStreightTerrain(lastTerrainEnd, 4, {20, 5, 4, 1}, {.cars = kOneOrTwo(), .pickUp = true});
}
