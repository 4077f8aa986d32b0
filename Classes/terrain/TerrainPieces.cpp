// The five kinds of ground piece. Each lays an outline that collides, perhaps coins, its picture and perhaps markers.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

// Height profiles, as fractions of a piece's height, at equal steps.
constexpr std::array kGorgeDrop{0.f,       0.00072f,  -0.00842f, -0.02741f, -0.06857f,
                                -0.11808f, -0.16884f, -0.22006f, -0.27148f, -0.375f};
constexpr std::array kFarWall{0.f,      0.05896f, 0.11334f, 0.16313f, 0.21087f,
                              0.25935f, 0.304f,   0.33982f, 0.36118f, 0.375f};
// The highest entry is 0.28211, so a bump with a height of 300 rises only about 85 above its
// start.
constexpr std::array kBump{0.f,      0.01301f, 0.02501f, 0.03698f, 0.05004f, 0.07089f, 0.09774f,
                           0.12901f, 0.16275f, 0.20005f, 0.24492f, 0.28211f, 0.24375f, 0.18152f,
                           0.12073f, 0.07436f, 0.04827f, 0.03683f, 0.02501f};

constexpr float kStraightUnit = 200;
constexpr int kStraightSegments = 6;
constexpr float kDropUnit = 600;
/// The least width of a curve's segments.
constexpr float kCurveStep = 15;
/// A hill is drawn with this many times fewer segments than it collides with.
constexpr int kHillCoarseness = 4;
// Given to appendOutline() for drops, ramps and hills, where straight pieces and shaped ones pass
// kBorderLift.
constexpr float kCurveBorderLift = 3;

constexpr float kSlopeColumnSpacing = 63;
// In metres.
constexpr int kGridColumnSpacing = 2;
constexpr double kCoinRowSpacing = 1.8;

int curveSegments(float length) {
    // Rounding down makes the segments slightly wider than kCurveStep, never narrower: a length of
    // 400 gives 26 segments of about 15.4. The length must be at least 15, since callers divide by
    // the result.
    return static_cast<int>(std::floor(length / kCurveStep));
}

BoxedValues boxedProfile(std::span<const float> heights) {
    BoxedValues profile;
    for (const float height : heights) profile.push_back(BoxedValue::valueWithCGPoint({0, height}));
    return profile;
}

/// How far a drop falls in one of its steps: not at all, ever more, ever less, and not at all again.
double fallAt(int step, int steps, float depth) {
    // With 80 steps and a depth of 0.25, step 40 falls 1600 * 0.015 * 0.25 = 6 and step 60 falls
    // 400 * 0.1 * 0.25 = 10. The squares grow with the number of steps, so a longer drop of equal
    // depth also falls much further.
    if (step <= 0.25 * steps) return 0;
    if (step <= 0.7 * steps) return step * step * 0.015 * depth;
    if (step <= 0.9 * steps) return (step - steps) * (step - steps) * 0.1 * depth;
    return 0;
}

/// How far a ramp rises in one of its steps: ever more, then gently over its last quarter.
double riseAt(int step, int steps, float curve) {
    // The ramp of 400 in the tables has 26 steps, and whole-number division puts the change at
    // step 19. Step 18 rises 3.24 and step 19 only 1.05, and the whole ramp climbs about 31.
    return step < 3 * steps / 4 ? static_cast<float>(step * step) * curve : (step + 2) * 0.05;
}

/// The size, and up to a quarter more.
float withSpread(int size) {
    // The size must be at least 4, so that a quarter of it leaves something to roll. 200 gives 200
    // to 249.
    return static_cast<float>(size + randomBelow(size / 4));
}

std::vector<Point> rollCrestsAndTroughs(int count, Point start, int width, int height) {
    std::vector<Point> points{start};
    // The start is already in the list, so a count of 3 adds two points, one slope up and one
    // down.
    while (std::ssize(points) < count) {
        const float run = withSpread(width);
        const float rise = sign * withSpread(height);
        points.push_back(points.back() + Point{run, rise});
        // The sign is shared state and keeps its last value on return. An odd count flips it an
        // even number of times and leaves it as it was, while an even count leaves it reversed for
        // the next hills.
        sign = -sign;
    }
    return points;
}

/// Half a cosine wave, with both its ends.
std::vector<Point> halfWave(Point from, Point to, int segments) {
    const float width = (to.x - from.x) / segments;
    const auto angle = static_cast<float>(std::numbers::pi / segments);
    const float middle = (from.y + to.y) / 2;
    // Negative when the slope climbs, which turns the cosine over. Step 0 would give the middle
    // plus the amplitude, which is from.y, and the last step gives the middle minus it, which is
    // to.y.
    const float amplitude = (from.y - to.y) / 2;

    std::vector<Point> wave{from};
    for (int step = 1; step <= segments; ++step) {
        wave.push_back({from.x + step * width, middle + amplitude * std::cos(step * angle)});
    }
    return wave;
}

void addCoinColumn(BoxedValues& positions, const b2Vec2& ground, const PieceCoins& coins) {
    for (int row = 0; row < coins.rows; ++row) {
        // The lift and the row spacing are in metres, so the ground point must have been through
        // toMetres() first.
        const auto height = static_cast<float>(ground.y + kCoinRowSpacing * row + coins.lift);
        positions.push_back(BoxedValue::valueWithCGPoint({ground.x, height}));
    }
}

}  // namespace

void Terrain::initialiseTerrainPieces() {
    // The order matters: shapeOutline() turns a terrainCustomTypes value straight into an index
    // into this list. This has to run before the first shaped piece is laid.
    terrainShapes = {boxedProfile(kGorgeDrop), boxedProfile(kFarWall), boxedProfile(kBump)};
}

void Terrain::addStreightTerrain(Point start, float length, const PieceCoins& coins, const PieceObjects& objects) {
    // Six equal segments whatever the length, so a length of 3 gives 600 / 6 = 100 each, with
    // seven key points.
    const float width = kStraightUnit * length / kStraightSegments;
    keyPointCount = 0;
    for (int step = 0; step <= kStraightSegments; ++step) addKeyPoint({start.x + step * width, start.y});

    layCoinGrid(start, coins);
    addOutlineChain();
    // Noted before the outline is appended, as markObjects() takes the vertices from here up to
    // vertexCount for the piece. Appending first would leave it an empty range.
    pieceFirstVertex = vertexCount;
    appendOutline(outline(), kBorderLift);
    markObjects(objects);
}

void Terrain::addTerrainType6(Point start, float length, float depth, const PieceCoins& coins) {
    const int steps = curveSegments(kDropUnit * length);
    // Shares the whole length among the rounded number of steps, so the last point lands exactly
    // on the end.
    const float width = kDropUnit * length / steps;
    startOutline(start);
    for (int step = 1; step <= steps; ++step) {
        // Each fall is taken from the point before, not from the start, so the steps add up along
        // the drop.
        extendOutline({start.x + step * width, static_cast<float>(outline().back().y - fallAt(step, steps, depth))});
    }

    addOutlineEdges();
    layCoinColumns(width, coins);
    appendOutline(outline(), kCurveBorderLift);
}

void Terrain::addTerrain(Point start, terrainCustomTypes shape, int length, int height) {
    const std::vector<Point> points = shapeOutline(shape, start, length, static_cast<float>(height));
    startOutline(start);
    // Skips the first point, because startOutline() has already stored the start.
    for (const Point point : std::span(points).subspan(1)) extendOutline(point);

    addOutlineEdges();
    appendOutline(outline(), kBorderLift);
}

void Terrain::addRamp(Point start, float length, float stretch, float curve) {
    const int steps = curveSegments(length);
    const float width = length / steps;
    startOutline(start);
    for (int step = 1; step <= steps; ++step) {
        extendOutline(
            {start.x + step * stretch * width, static_cast<float>(outline().back().y + riseAt(step, steps, curve))});
    }

    addOutlineEdges();
    appendOutline(outline(), kCurveBorderLift);
}

void Terrain::generateHills(int pointCount, Point start, int width, int height, const PieceCoins& coins,
                            const PieceObjects& objects) {
    const std::vector<Point> turns = rollCrestsAndTroughs(pointCount, start, width, height);
    // Starts the count afresh, so earlier pieces of the stretch no longer affect where the high
    // coins go.
    maxYSinceHighCoins = start.y;
    keyPointCount = 0;
    pieceFirstVertex = vertexCount;

    float segmentWidth = kCurveStep;
    for (std::size_t hill = 1; hill < turns.size(); ++hill) {
        const Point from = turns[hill - 1];
        const Point to = turns[hill];
        const int segments = curveSegments(to.x - from.x);
        segmentWidth = (to.x - from.x) / segments;
        // Only the beginning of each slope is compared here. The final point is left to
        // generateTerrain(), which adds lastTerrainEnd.
        maxYSinceHighCoins = std::max(maxYSinceHighCoins, from.y);
        for (const Point point : halfWave(from, to, segments)) addKeyPoint(point);
        // Needs at least 4 segments, or the division gives a wave of none. The narrowest slopes in
        // the tables, 120 wide, have 8 and are drawn with 2.
        appendOutline(halfWave(from, to, segments / kHillCoarseness), kCurveBorderLift);
    }

    addOutlineEdges();
    layCoinColumns(segmentWidth, coins);
    markObjects(objects);
}

/// The start, then a point for each entry of the profile but its last.
std::vector<Point> Terrain::shapeOutline(terrainCustomTypes shape, Point start, int length, float height) const {
    const BoxedValues& profile = terrainShapes[static_cast<std::size_t>(shape)];
    const int entries = static_cast<int>(profile.size());
    // Whole-number division makes the shape a little shorter than asked: a bump of 400 over 19
    // entries has steps of 21, and its 18 steps end at 378.
    const int wholeWidth = length / entries;
    const auto width = static_cast<float>(wholeWidth);

    std::vector<Point> points{start};
    for (int step = 1; step < entries; ++step) {
        // Reads the entry before the step, so the first step takes entry 0, which is 0 in all
        // three profiles, and the shape begins with a level piece.
        points.push_back(start + Point{step * width, profile[step - 1]->CGPointValue().y * height});
    }
    return points;
}

std::span<const Point> Terrain::outline() const {
    return std::span(keyPoints).first(keyPointCount);
}

void Terrain::addKeyPoint(Point point) {
    // at() checks the index, so an outline too long for keyPoints throws instead of writing past
    // the end.
    keyPoints.at(keyPointCount++) = point;
}

/// Begins an outline that the next high coins must clear.
void Terrain::startOutline(Point start) {
    keyPointCount = 0;
    maxYSinceHighCoins = start.y;
    addKeyPoint(start);
}

void Terrain::extendOutline(Point point) {
    maxYSinceHighCoins = std::max(maxYSinceHighCoins, point.y);
    addKeyPoint(point);
}

void Terrain::addEdge(Point from, Point to, b2FixtureDef fixture) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    // The definition is a copy of the caller's, so this pointer to a local shape does not outlive
    // the call in anyone else's hands. Box2D clones the shape when the fixture is made.
    fixture.shape = &edge;
    groundBody->CreateFixture(&fixture);
}

void Terrain::addOutlineEdges() {
    for (int end = 1; end < keyPointCount; ++end) addEdge(keyPoints[end - 1], keyPoints[end]);
    // The next piece starts from this point, so it must be updated by every way of closing an
    // outline; addOutlineChain() does the same.
    lastTerrainEnd = outline().back();
}

void Terrain::addOutlineChain() {
    // A chain is solid only on its right-hand side, so it is laid from right to left.
    std::vector<b2Vec2> corners(keyPointCount);
    std::ranges::transform(outline(), corners.rbegin(), toMetres);
    const b2Vec2 onward{1, 0};
    b2ChainShape chain;
    // The two extra points lie a metre beyond either end and level with it. Box2D does not make
    // them solid but uses them to keep contacts smooth where the chain meets its neighbours.
    chain.CreateChain(corners.data(), keyPointCount, corners.front() + onward, corners.back() - onward);
    groundBody->CreateFixture(&chain, 0);
    lastTerrainEnd = outline().back();
}

void Terrain::layCoinGrid(Point start, const PieceCoins& coins) {
    const b2Vec2 origin = toMetres(start);
    BoxedValues positions;
    // Whole columns only: 20 coins in 2 rows make ten columns, and a remainder is dropped. The
    // number of rows must not be 0.
    for (int column = 0; column < coins.count / coins.rows; ++column) {
        addCoinColumn(positions, {origin.x + coins.startX + kGridColumnSpacing * column, origin.y}, coins);
    }
    arrangeCoinsFromPattern(positions, {});
}

/// Follows the outline with a column every few segments.
void Terrain::layCoinColumns(float segmentWidth, const PieceCoins& coins) {
    // A count of segments, rounded down: a width of 15 gives 4, so columns stand 60 apart, and 16
    // gives 3, so 48 apart. For hills the width is that of the last slope, though it sets the
    // stride for all of them.
    const int stride = static_cast<int>(kSlopeColumnSpacing / segmentWidth);
    // Segments wider than the spacing give a stride of 0, with which the loop below would never
    // advance.
    if (stride == 0) return;

    const float firstX = toMetres(keyPoints[0]).x + coins.startX;
    BoxedValues positions;
    // The count is checked before a column, not inside it, so a number that is no multiple of the
    // rows is rounded up: 5 coins in 2 rows become 6. Coins also stop where the outline does, even
    // if some are left.
    for (int end = 1; end < keyPointCount && std::ssize(positions) < coins.count; end += stride) {
        const b2Vec2 ground = toMetres(keyPoints[end]);
        if (ground.x > firstX) addCoinColumn(positions, ground, coins);
    }
    arrangeCoinsFromPattern(positions, {});
}
