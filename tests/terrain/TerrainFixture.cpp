/*
 * Gives terrain tests a physics world, a terrain and ways to measure both, with a moving camera
 * position in place of a car. The constructor prepares the layer and pictures once, then
 * startTerrain() builds the world and terrain that the other methods need. driveOneFrame()
 * advances the shared position, steps the physics, lets the terrain redraw and returns passed
 * objects to their pools. The measuring methods read Box2D's bodies and fixtures and convert
 * metres to points.
 */
#include "tests/terrain/TerrainFixture.h"

#include <cmath>
#include <limits>

#include "Classes/core/ResourceManager.h"

using namespace engine;

namespace {

constexpr float kPointsPerFrame = 64;
constexpr float kLeftBehind = 400;

/// Finds the ground and nothing that stands on it.
struct GroundRay : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        // Returning -1 makes Box2D ignore the fixture and carry on.
        if (fixture->GetBody()->GetType() != b2_staticBody) return -1;
        height = toPoints(point).y;
        // Cuts the ray off at this hit, so only nearer ones are reported from now on and the last
        // height stored is the topmost.
        return fraction;
    }

    float height = std::numeric_limits<float>::quiet_NaN();
};

// Works in the shape's own coordinates, which match the world's only while the ground body is
// unmoved and unrotated.
std::pair<b2Vec2, b2Vec2> topOf(const b2Shape& shape) {
    if (const auto* edge = dynamic_cast<const b2EdgeShape*>(&shape)) return {edge->m_vertex1, edge->m_vertex2};
    if (const auto* chain = dynamic_cast<const b2ChainShape*>(&shape)) {
        // The chain's vertices run from right to left, so the last one is the left end.
        return {chain->m_vertices[chain->m_count - 1], chain->m_vertices[0]};
    }
    b2AABB box;
    shape.ComputeAABB(&box, {{0, 0}, b2Rot(0)}, 0);
    // The bounding box includes the skin of m_radius around the shape, which is taken off again to
    // get the real edge.
    const float top = box.upperBound.y - shape.m_radius;
    return {{box.lowerBound.x + shape.m_radius, top}, {box.upperBound.x - shape.m_radius, top}};
}

}  // namespace

// Tries the seeds 1, 2, 3 and so on. Some seed must satisfy rollsFit, as the search has no other
// end.
void seedSoThat(const std::function<bool()>& rollsFit) {
    unsigned seed = 0;
    do {
        std::srand(++seed);
    } while (!rollsFit());
    // The test has used up numbers of this sequence, so it is started afresh for the caller.
    std::srand(seed);
}

// Lists a parent before its children and leaves out the node itself.
std::vector<Node*> descendants(const Node& node) {
    std::vector<Node*> found;
    for (Node* child : node.children()) {
        found.push_back(child);
        std::ranges::copy(descendants(*child), std::back_inserter(found));
    }
    return found;
}

TerrainFixture::TerrainFixture() {
    layer = startEngine().add(make<Layer>());
    registerSheet("ingame");
    registerSheet("ingame2");
    for (const char* city : kCityNames) {
        ResourceManager::instance().addImage(artName(groundPicture(city)));
        ResourceManager::instance().addImage(artName(borderPicture(city)));
    }
}

void TerrainFixture::startTerrain(unsigned seed) {
    // The old terrain was given a bare pointer to its world, so it goes before that world is
    // replaced.
    layer->removeAllChildren();
    // Seeded before the terrain is made, so that what it draws while starting is repeatable.
    std::srand(seed);
    world = std::make_unique<b2World>(b2Vec2{0, -14});
    terrain = layer->add(make<Terrain>());
    terrain->initWithWorld(world.get());
}

void TerrainFixture::stepPhysics() {
    world->Step(TestHost::kFrameSeconds, 12, 12);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // Bodies without a node are skipped; only the position is copied, not the angle.
        if (Node* node = nodeOf(*body)) node->setPosition(toPoints(body->GetPosition()));
    }
}

void TerrainFixture::driveOneFrame() {
    const float x = carX() + kPointsPerFrame;
    distance_ = carPositionX = x / PTM_RATIO;
    layer->camera().eye = {x, -100'000, 40};

    stepPhysics();
    // The offset must be set before calculateTerrainDraw(), which is to draw for the new position.
    terrain->setOffSetX(x);
    terrain->calculateTerrainDraw();
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (toPoints(body->GetPosition()).x < x - kLeftBehind) putBack(*body);
    }
}

void TerrainFixture::putBack(b2Body& body) {
    const int tag = tagOf(body);
    if (tag != ObjectTag::zombie && tag != ObjectTag::explodingCar && tag != ObjectTag::roadBlock) return;
    BoxedValues& pool = tag == ObjectTag::zombie         ? terrain->getZombiePool()
                        : tag == ObjectTag::explodingCar ? terrain->getCarsPool()
                                                         : terrain->getRoadblocks();
    const auto box = BoxedValue::valueWithPointer(&body);
    // A body left behind turns up here again in later frames and must not enter its pool twice.
    if (Terrain::b2ContainsObject(pool, box)) return;
    pool.push_back(box);
    terrain->removeZombieFromActive(box);
}

// Moves by whole frames, so it may overshoot: from 0 to 100 takes two frames and ends at 128.
void TerrainFixture::driveTo(float x) {
    while (carX() < x) driveOneFrame();
}

std::vector<b2Fixture*> TerrainFixture::groundFixtures() const {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* fixture = bodies(0).at(0)->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixtures.push_back(fixture);
    }
    // Box2D puts new fixtures at the head of the list, so it is reversed into the order laid.
    // Callers rely on this to skip earlier ground by its count.
    std::ranges::reverse(fixtures);
    return fixtures;
}

std::vector<TerrainFixture::Span> TerrainFixture::groundSpans(std::size_t firstFixture) const {
    const auto fixtures = groundFixtures();
    std::vector<Span> spans;
    for (b2Fixture* fixture : std::span(fixtures).subspan(firstFixture)) {
        const auto [from, to] = topOf(*fixture->GetShape());
        const bool isGap = fixture->IsSensor() && codeOf(*fixture) == ObjectTag::bridgeGap;
        spans.push_back({toPoints(from), toPoints(to), isGap});
    }
    return spans;
}

testing::AssertionResult TerrainFixture::groundIsJoined() const {
    const auto spans = groundSpans();
    // Finds the first neighbours more than 0.2 points apart, which leaves room for rounding.
    const auto broken = std::ranges::adjacent_find(
        spans, [](const Span& first, const Span& next) { return (next.from - first.to).length() > 0.2f; });
    if (broken == spans.end()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the ground breaks off at " << testing::PrintToString(broken->to);
}

float TerrainFixture::groundHeightAt(float x) const {
    GroundRay ray;
    // Cast straight down, in metres, so the first ground it meets is the surface.
    world->RayCast(&ray, {x / PTM_RATIO, 3000}, {x / PTM_RATIO, -3000});
    return ray.height;
}

std::vector<b2Body*> TerrainFixture::bodies(int tag) const {
    std::vector<b2Body*> found;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (tagOf(*body) == tag) found.push_back(body);
    }
    return found;
}

std::vector<Node*> TerrainFixture::shownCoins() const {
    auto coins = descendants(*terrain);
    std::erase_if(coins, [](const Node* node) { return node->tag() != ObjectTag::coin || !node->isVisible(); });
    return coins;
}
