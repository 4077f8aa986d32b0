// The cycle of cities, and the bridge over the gorge that parts one from the next.

#include <algorithm>

#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

constexpr int kGap = 0;

/// 1 is a plank and 0 a gap. They are built in this order, and then the last five over and over.
constexpr std::array<std::array<int, 16>, 15> bridgePatterns{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1},
    {1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1},
    {1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1},
}};
constexpr int kFirstRepeatedPattern = 10;

constexpr float kCityGapWidth = 500;
/// The next city begins when the car is this far past the gorge's edge.
constexpr float kCrossingDistance = 800;

constexpr int kWallLength = 800;
constexpr float kNearWallHeight = 2000;
constexpr float kFarWallHeight = 1500;
/// From the end of the deck.
constexpr Point kFarWallFoot{-700, -550};

constexpr float kBridgeScale = 2;
constexpr float kPillarDrop = 43;
/// The two halves of a truss stand this far to either side of a joint.
constexpr float kTrussOffset = 16;

constexpr std::size_t kEntriesPerCoinPattern = 7;
constexpr float kCoinStepPerEntry = 130;
/// From the start of the deck.
constexpr Point kFirstCoinPattern{-200, 80};

constexpr int kFuelHeightsOverGap = 3;

bool hasPillar(std::size_t index) {
    return index % 2 == 0;
}

std::string_view plankFrame(bool afterGap, bool beforeGap) {
    if (afterGap) return "bridge_span_break_right.png";
    return beforeGap ? "bridge_span_break_left.png" : "bridge_span.png";
}

void addBox(b2Body& body, Point topLeft, Point size) {
    // A plank whose picture is missing has no size, and Box2D aborts on such a shape.
    if (size.x <= 0 || size.y <= 0) return;
    const b2Vec2 first = toMetres(topLeft);
    const b2Vec2 opposite = toMetres(topLeft + Point{size.x, -size.y});
    const std::array<b2Vec2, 4> corners{{{opposite.x, first.y}, first, {first.x, opposite.y}, opposite}};
    b2PolygonShape box;
    box.Set(corners.data(), corners.size());
    body.CreateFixture(&box, 0);
}

}  // namespace

void Terrain::initFgTextures() {
    std::ranges::transform(kCityNames, cityTextures.begin(), [](const char* city) {
        return CityTextures{textures().find(artName(groundPicture(city))),
                            textures().find(artName(borderPicture(city)))};
    });
    checkIfShouldTransition();
}

void Terrain::checkIfShouldTransition() {
    const CityTextures& city = cityTextures[kCityCycle[themeStage] - 1];
    groundTexture = city.ground;
    borderTexture = city.border;
}

void Terrain::transitionTerrain() {
    inTransition = true;
    gapWidth = kCityGapWidth;
    addBridge(lastTerrainEnd, bridgePatterns[bridgePatternCount], true);
    if (++bridgePatternCount == std::ssize(bridgePatterns)) bridgePatternCount = kFirstRepeatedPattern;
    // The frame is drawn before the window moves again, and making room may have shifted its vertices.
    refreshDrawArrays();
}

/// The old city is out of sight by then, so the buffers start afresh with the far wall.
void Terrain::finishTransitionIfCrossing() {
    if (!inTransition || bridgeStart.x * scale >= carPositionX * PTM_RATIO * scale - kCrossingDistance) return;

    vertexCount = firstVertex = lastVertex = 0;
    themeStage = (themeStage + 1) % static_cast<int>(kCityCycle.size());
    inTransition = false;
    addBridgeEnd(lastTerrainEnd);
    addStreightTerrain(lastTerrainEnd, 3, {}, {.zombies = 2});
}

void Terrain::addBridge(Point start, std::span<const int> layout, bool transition) {
    previousGroundTexture = groundTexture;
    previousBorderTexture = borderTexture;
    bridgeStart = start;

    // Only the level lip at the top of the wall is solid.
    std::vector<Point> wall = shapeOutline(terrainCustomTypes::gorgeDrop, start, kWallLength, kNearWallHeight);
    wall.pop_back();
    Point deck = wall[1];
    addEdge(start, deck);

    gorgeWallCount = 0;
    if (transition) {
        for (std::size_t index = 0; index < layout.size(); index += kEntriesPerCoinPattern) {
            placeBridgeCoins(deck + Point{kCoinStepPerEntry * index, 0} + kFirstCoinPattern);
        }
        appendVertices(std::array{groundVertex(start, Row::bottom, kBorderLift)});
        appendGorgeWall(wall);
    } else {
        appendOutline(wall, kBorderLift);
    }

    if (std::ranges::count(layout, kGap) > 0) placeRoadBlocks(deck);
    for (std::size_t index = 0; index < layout.size(); ++index) {
        deck.x += layout[index] == kGap ? addGap(deck, index, transition) : addPlank(deck, layout, index);
    }
    lastTerrainEnd = deck;
}

/// The first stands at the start of the deck, and each further one 5 to 8 metres back for every one before it.
void Terrain::placeRoadBlocks(Point deckStart) {
    if (roadblockPool.empty()) return;
    const int count = randomBelow(static_cast<int>(roadblockPool.size()));
    for (int index = 0; index < count; ++index) {
        const auto setBack = static_cast<float>(index * (randomBelow(4) + 5));
        takeFromPool(roadblockPool, index, toMetres(deckStart) + b2Vec2{-setBack, 2}, 0);
    }
}

/// Gives the gap's width.
float Terrain::addGap(Point at, std::size_t index, bool offersFuel) {
    b2FixtureDef sensor;
    sensor.isSensor = true;
    setCode(sensor, ObjectTag::bridgeGap);
    addEdge(at, at + Point{gapWidth, 0}, sensor);

    const Point middle = at + Point{gapWidth / 2, 0};
    if (hasPillar(index)) {
        addBridgeSprite(*batchBehindGround, "bridge_support_destroyed.png", middle - Point{0, kPillarDrop}, anchor::top,
                        2);
    }
    if (offersFuel) offerPickUp(*fuelCan, toMetres(middle), kFuelHeightsOverGap);
    return gapWidth;
}

/// Gives the plank's width, which is that of its picture.
float Terrain::addPlank(Point at, std::span<const int> layout, std::size_t index) {
    const bool isLast = index + 1 == layout.size();
    const bool afterGap = index > 0 && layout[index - 1] == kGap;
    const bool beforeGap = !isLast && layout[index + 1] == kGap;

    const Sprite* plank = addBridgeSprite(*batchBehindGround, plankFrame(afterGap, beforeGap), at, anchor::topLeft, 3);
    const Point size = Point{plank->contentSize().width, plank->contentSize().height} * kBridgeScale / scale;
    addBox(*groundBody, at, size);

    if (hasPillar(index)) {
        addBridgeSprite(*batchBehindGround, "bridge_support.png", at + Point{size.x / 2, -kPillarDrop}, anchor::top, 2);
        if (!isLast && !beforeGap) addTruss(at + Point{size.x, 0});
    }
    return size.x;
}

/// The car drives between its two halves.
void Terrain::addTruss(Point joint) {
    const Point offset{kTrussOffset, 0};
    addBridgeSprite(*batchBehindGround, "bridge-truss-back.png", joint - offset, anchor::bottom, 0);
    addBridgeSprite(*batchIngame2, "bridge-truss-front.png", joint + offset, anchor::bottom, 102);
}

Sprite* Terrain::addBridgeSprite(Node& batch, std::string_view frame, Point at, Point anchor, int z) {
    return bridgeSprites.emplace_back(
        batch.add(make<Sprite>(frame), {.at = at * scale, .anchor = anchor, .scale = kBridgeScale, .z = z}));
}

/// The far wall is only a picture: the car leaves the deck straight onto the next piece.
void Terrain::addBridgeEnd(Point deckEnd) {
    appendOutline(shapeOutline(terrainCustomTypes::farWall, deckEnd + kFarWallFoot, kWallLength, kFarWallHeight),
                  kBorderLift);
}
