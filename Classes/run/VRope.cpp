/*
 * Simulates a hanging rope as a row of points joined by sticks and lays one sprite along each
 * stick. A step pins the two end points to the bodies, lets the inner points fall and swing, then
 * has the sticks pull the distances right. The step leaves the sprites alone, so updateSprites()
 * has to follow it for the picture to move.
 */
#include "Classes/run/VRope.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/core/Physics.h"

using namespace engine;

namespace {

constexpr Point ropeGravity{0, 9.8f};
constexpr float kSegmentLength = 20;
constexpr int kRelaxationPasses = 4;

}  // namespace

void VPoint::setPos(float newX, float newY) {
    x = oldX = newX;
    y = oldY = newY;
}

// Moves the point without touching its old place, so the update() that follows counts the shift as
// velocity and repeats it. From rest with a shift of 0.16, the point drops 0.32 in that step.
void VPoint::applyGravity(float dt) {
    moveBy(ropeGravity * -dt);
}

void VPoint::update() {
    const Point velocity{x - oldX, y - oldY};
    oldX = x;
    oldY = y;
    moveBy(velocity);
}

void VPoint::moveBy(Point offset) {
    x += offset.x;
    y += offset.y;
}

void VStick::initWith(VPoint* a, VPoint* b) {
    pointA = a;
    pointB = b;
    restLength = (b->position() - a->position()).length();
}

void VStick::contract() {
    const Point span = pointB->position() - pointA->position();
    const float length = span.length();
    // Points in the same place give no direction to push in, and the next line would divide by
    // zero.
    if (length == 0) return;
    // Each end takes half the error. With a rest length of 18 and a length of 20 the share is
    // -0.05, so both points move 1 inwards.
    const float share = (restLength - length) / length * 0.5f;
    pointA->moveBy(span * -share);
    pointB->moveBy(span * share);
}

VRope::~VRope() {
    dealloc();
}

void VRope::init(b2Body* a, b2Body* b, SpriteBatch* batch) {
    bodyA = a;
    bodyB = b;
    ropeBatch = batch;
    createRope(toPoints(a->GetPosition()), toPoints(b->GetPosition()));
}

void VRope::createRope(Point a, Point b) {
    const float distance = (b - a).length();
    // At least two points, so that there is a segment to divide by. A distance of 110 gives 5
    // points and 4 segments: the sticks rest at 24.75 and the sprites are 27.5 long.
    pointCount = std::max(static_cast<int>(distance / kSegmentLength), 2);
    const auto segments = static_cast<float>(pointCount - 1);

    for (int i = 0; i < pointCount; ++i) {
        const Point place = a + (b - a) * (static_cast<float>(i) / segments * (1 - shortening));
        points.push_back(make<VPoint>());
        points.back()->setPos(place.x, place.y);
    }
    for (int i = 0; i + 1 < pointCount; ++i) {
        sticks.push_back(make<VStick>());
        sticks.back()->initWith(points[i], points[i + 1]);
    }

    if (!ropeBatch || !ropeBatch->texture()) return;
    const Rect piece{0, 0, distance / segments, ropeBatch->texture()->size().height};
    while (segmentSprites.size() < sticks.size()) {
        segmentSprites.emplace_back(ropeBatch->add(make<Sprite>(ropeBatch->texture(), piece)));
    }
    updateSprites();
}

void VRope::update2(float dt) {
    updateWithPoints(toPoints(bodyA->GetPosition()), toPoints(bodyB->GetPosition()), dt);
}

void VRope::updateWithPoints(Point a, Point b, float dt) {
    points.front()->setPos(a.x, a.y);
    points.back()->setPos(b.x, b.y);
    for (int i = 1; i + 1 < pointCount; ++i) {
        points[i]->applyGravity(dt);
        points[i]->update();
    }
    // Correcting one stick disturbs its neighbours, so the passes repeat to spread the error. They
    // move the end points too, which the next step pins again.
    for (int pass = 0; pass < kRelaxationPasses; ++pass) {
        for (const auto& stick : sticks) stick->contract();
    }
}

void VRope::updateSprites() {
    for (std::size_t i = 0; i < segmentSprites.size(); ++i) {
        const Point a = sticks[i]->getPointA()->position();
        const Point b = sticks[i]->getPointB()->position();
        segmentSprites[i]->setPosition((a + b) / 2);
        segmentSprites[i]->setRotation(-std::atan2(a.y - b.y, a.x - b.x) * kDegreesPerRadian);
    }
}

void VRope::dealloc() {
    segmentSprites.clear();
    points.clear();
    sticks.clear();
}
