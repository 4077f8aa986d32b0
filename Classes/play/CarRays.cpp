// How the car feels for the ground.

#include <algorithm>
#include <cmath>
#include <span>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/play/Car.h"

namespace {

// What ReportFixture() answers.
constexpr float kGoOn = -1;
constexpr float kStop = 0;

constexpr float kRearRayOffset = 2;  // metres behind the middle of the car

struct Span {
    int first;
    int last = first;
};

// Rays pass through whatever stands on the road, and through the car's own wheels and sensors.
constexpr Span kIgnoredTags[]{
    {300, 309},
    {323},
    {ObjectTag::explodingCar},
    {ObjectTag::zombieHead},
    {ObjectTag::zombie},
    {ObjectTag::frontWheel},
    {ObjectTag::rearWheel},
    {ObjectTag::dynamite},
    {ObjectTag::fuelCan},
    {ObjectTag::lightning},
    {ObjectTag::roadBlock, 2339},
    {ObjectTag::coin},
    {ObjectTag::zapperRange},
};
constexpr Span kIgnoredCodes[]{
    {100, 103}, {ObjectTag::roofSensor, 913}, {ObjectTag::bodySensor}, {ObjectTag::wheelSensor}, {8934},
};

bool isAmong(int value, std::span<const Span> spans) {
    return std::ranges::any_of(spans, [value](Span span) { return span.first <= value && value <= span.last; });
}

bool crossesAGap(const b2World& world, const b2Vec2& from, const b2Vec2& to) {
    struct GapFinder : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
            found = codeOf(*fixture) == ObjectTag::bridgeGap;
            return found ? kStop : kGoOn;
        }
        bool found = false;
    } finder;
    // Box2D refuses a ray without length.
    if (b2DistanceSquared(from, to) > 0) world.RayCast(&finder, from, to);
    return finder.found;
}

}  // namespace

void Car::RayCastClosestCallback::castDown(const b2World& world, const b2Vec2& from) {
    world.RayCast(this, from, {from.x, from.y - kReach});
}

float Car::RayCastClosestCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing,
                                                 float part) {
    fixtureCode = codeOf(*fixture);
    fraction = part;
    point = at;
    normal = facing;
    const bool ignored = isAmong(tagOf(*fixture->GetBody()), kIgnoredTags) || isAmong(*fixtureCode, kIgnoredCodes);
    return ignored ? kGoOn : kStop;
}

bool Car::RayCastClosestCallback::foundFooting() const {
    return fixtureCode && fixtureCode != ObjectTag::bridgeGap;
}

/// A diving roof can pass a gap's sensor between two steps without ever touching it, so its path is checked too.
void Car::watchForFallThroughGap() {
    const b2Vec2 roof = roofCentre();
    if (crossesAGap(*world, lastRoofCentre, roof)) carDestroyContact = true;
    lastRoofCentre = roof;
}

/// Leaves the ground-point ray on what lies behind the car, which decides whether it may jump.
void Car::senseGround() {
    const b2Vec2 middle = chassisBody->GetPosition();
    rayCallbacks[distanceRay].castDown(*world, middle);
    distanceToTerrain = rayCallbacks[distanceRay].distance();

    RayCastClosestCallback& ray = rayCallbacks[groundPointRay];
    ray.castDown(*world, middle);
    if (ray.foundFooting() && !gameEnd) lastGroundPoint = ray.point;
    ray.castDown(*world, {middle.x - kRearRayOffset, middle.y});
}

void Car::measureSlope() {
    groundNormal = rayCallbacks[distanceRay].normal;
    groundPoint = rayCallbacks[distanceRay].point;
    groundAngle = std::atan2(groundNormal.y, groundNormal.x) - b2_pi / 2;
}
