#include "tests/drive/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/Car.h"
#include "Classes/run/TutorialPanel.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Clear of the fingers that scripts use.
constexpr int kSteeringFinger = 100;
constexpr int kGestureFinger = 101;

constexpr Point kLeftButton{60, 60};
constexpr Point kRightButton{420, 60};
constexpr Point kMiddle{240, 200};
constexpr Point kUp{0, 80};
constexpr Point kDown{0, -80};

// Metres, seconds and radians.
constexpr float kSearchDepth = 500;
constexpr float kRideHeight = 2;
constexpr float kSpinPerRadian = 6;
constexpr float kFastestSpin = 4;
constexpr float kTumbleSpin = 5;
constexpr float kSpinCarry = 0.3f;  // how long a spin goes on against the steering
constexpr float kUphillShare = 0.5f;
constexpr float kSpinSlack = 0.5f;
constexpr float kTiltPerSpin = -0.1f;  // in g
constexpr float kClearRunForAHop = 80;
constexpr float kHopSpeed = 15;
constexpr float kRunUpToAWreck = 14;
constexpr float kRoomToLand = 8;

struct Ground {
    b2Vec2 point;
    float slope;
    bool isGap;
};

/// The nearest ground or gap on a line.
std::optional<Ground> groundBetween(const b2Body& chassis, const b2Vec2& from, const b2Vec2& to) {
    struct Nearest : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            if (fixture->GetBody()->GetType() != b2_staticBody) return -1;
            ground = {point, std::atan2(-normal.x, normal.y), codeOf(*fixture) == ObjectTag::bridgeGap};
            return fraction;
        }
        std::optional<Ground> ground;
    } nearest;
    if (b2DistanceSquared(from, to) > 0) chassis.GetWorld()->RayCast(&nearest, from, to);
    return nearest.ground;
}

std::optional<Ground> groundUnder(const b2Body& chassis) {
    const b2Vec2 depth{0, kSearchDepth};
    return groundBetween(chassis, chassis.GetPosition() + depth, chassis.GetPosition() - depth);
}

/// How far ahead the next fixture with this code or body tag begins: 0 above one, `reach` when none is nearer.
float runTo(int object, const b2Body& chassis, float reach) {
    struct Nearest : b2QueryCallback {
        Nearest(int object, float from, float reach) : wanted(object), x(from), run(reach) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (codeOf(*fixture) == wanted || tagOf(*fixture->GetBody()) == wanted) {
                run = std::clamp(fixture->GetAABB(0).lowerBound.x - x, 0.0f, run);
            }
            return true;
        }
        int wanted;
        float x, run;
    } nearest{object, chassis.GetPosition().x, reach};
    const b2Vec2 place = chassis.GetPosition();
    chassis.GetWorld()->QueryAABB(&nearest, {place - b2Vec2{0, kSearchDepth}, place + b2Vec2{reach, kSearchDepth}});
    return nearest.run;
}

/// Where the wheels will come down if nothing is done.
std::optional<Ground> landingPlace(const b2Body& chassis) {
    constexpr float kStep = 0.1f;
    constexpr int kSteps = 60;
    b2Vec2 place = chassis.GetPosition();
    b2Vec2 velocity = chassis.GetLinearVelocity();
    const auto below = groundUnder(chassis);
    if (isGrounded || (below && place.y - below->point.y <= kRideHeight)) return below;

    place.y -= kRideHeight;
    for (int step = 0; step < kSteps; ++step) {
        velocity += kStep * chassis.GetWorld()->GetGravity();
        const b2Vec2 next = place + kStep * velocity;
        if (const auto ground = groundBetween(chassis, place, next)) return ground;
        place = next;
    }
    return below;
}

/// The shorter turn from one angle to another.
float turnBetween(float from, float to) {
    return std::remainder(to - from, 2 * b2_pi);
}

/// Meeting a hill with the nose held high, the rear wheel would hit first and pitch the car over.
float angleToLandOn(const Ground& ground) {
    return ground.slope > 0 ? ground.slope * kUphillShare : ground.slope;
}

bool shouldJump(const Car& car) {
    if (isJumping) return false;
    // A tumbling car needs air to come round in.
    if (std::abs(car.getAngularSpeed()) > kTumbleSpin) return true;
    const float run = runTo(ObjectTag::bridgeGap, *car.theCar(), kClearRunForAHop);
    if (run < 1) return true;
    if (run < kClearRunForAHop) return false;
    // A parked car trips the car that hits it at speed.
    if (runTo(ObjectTag::explodingCar, *car.theCar(), kRunUpToAWreck) < kRunUpToAWreck) return true;
    // A level landing from a hop earns nitro, which spares the fuel.
    return isGrounded && !nosStarted && car.getSpeed() > kHopSpeed;
}

/// A flight that would end in a gap is cut short on the last firm ground before it.
bool shouldDive(const Car& car, const Ground& landing) {
    const float flight = landing.point.x - car.getVectorPosition().x;
    if (isGrounded || !landing.isGap || flight <= kRoomToLand) return false;
    const float run = runTo(ObjectTag::bridgeGap, *car.theCar(), flight);
    return run > kRoomToLand && run < flight && run < 3 * kRoomToLand;
}

/// The chassis and the wheels on it.
std::vector<b2Body*> partsOf(b2Body& chassis) {
    std::vector<b2Body*> parts{&chassis};
    for (b2JointEdge* edge = chassis.GetJointList(); edge; edge = edge->next) parts.push_back(edge->other);
    return parts;
}

void setRoofFragile(b2Body& chassis, bool fragile) {
    for (b2Fixture* fixture = chassis.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2Filter filter = fixture->GetFilterData();
        const uint16 mask = fragile ? b2Filter{}.maskBits : 0;
        if (codeOf(*fixture) != ObjectTag::roofSensor || filter.maskBits == mask) continue;
        filter.maskBits = mask;
        fixture->SetFilterData(filter);
    }
}

/// Fills the tank, bounces the car off gaps and puts it back on its wheels.
void rescue(b2Body& chassis) {
    constexpr float kSafeHeight = 4;
    constexpr float kBounce = 8;
    carLife = 100;
    const auto ground = groundUnder(chassis);
    if (!ground || chassis.GetPosition().y - ground->point.y > kSafeHeight) return;

    const bool toppled = std::abs(turnBetween(chassis.GetAngle(), ground->slope)) > b2_pi / 2;
    if (!toppled && !ground->isGap) return;
    const b2Transform old = chassis.GetTransform();
    const b2Transform saved{ground->point + b2Vec2{0, kSafeHeight}, b2Rot{ground->slope}};
    for (b2Body* part : partsOf(chassis)) {
        part->SetTransform(b2Mul(saved, b2MulT(old, part->GetPosition())), ground->slope);
        part->SetLinearVelocity({part->GetLinearVelocity().x, kBounce});
        part->SetAngularVelocity(0);
    }
    swipeDown = false;
}

Node* playContainer() {
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

Car* carIn(Node* node) {
    for (const int tag : {ObjectTag::gameLayer, ObjectTag::terrain, ObjectTag::car}) {
        if (node) node = node->childWithTag(tag);
    }
    return dynamic_cast<Car*>(node);
}

bool showsTutorialPanel(const Node& container) {
    return std::ranges::any_of(container.children(), [](Node* child) { return dynamic_cast<TutorialPanel*>(child); });
}

}  // namespace

void Autopilot::setMode(Mode wanted) {
    if (mode != Mode::off) letGo();
    mode = wanted;
    if (const Car* car = carIn(playContainer()); car && car->theCar()) setRoofFragile(*car->theCar(), true);
}

void Autopilot::play() {
    if (mode == Mode::off) return;
    Node* container = playContainer();
    const Car* car = carIn(container);
    if (!car || !car->theCar() || isGameStarting || isPaused || gameEnd) {
        letGo();
        if (car && showsTutorialPanel(*container)) {
            input().fingerDown(kGestureFinger, kMiddle);
            input().fingerUp(kGestureFinger);
        }
        return;
    }

    b2Body& chassis = *car->theCar();
    if (mode == Mode::endless) {
        setRoofFragile(chassis, false);
        rescue(chassis);
    }
    const auto landing = landingPlace(chassis);
    steer(*car, landing ? angleToLandOn(*landing) : 0);

    // Lifting the finger takes a jump back, so a swipe lasts a frame.
    if (std::exchange(swiping, false)) input().fingerUp(kGestureFinger);
    if (shouldJump(*car)) {
        swipe(kUp);
    } else if (landing && shouldDive(*car, *landing)) {
        swipe(kDown);
    }
}

void Autopilot::steer(const Car& car, float angle) {
    // A fast spin is quicker finished as a flip than undone.
    const float carry = car.getAngularSpeed() * kSpinCarry;
    const float turn = carry + turnBetween(car.getAngle() + carry, angle);
    const float spin = std::clamp(turn * kSpinPerRadian, -kFastestSpin, kFastestSpin);
    if (storedControlMethod() == ControlMethod::tilt) {
        input().setAcceleration({.x = spin * kTiltPerSpin});
        return;
    }
    const float missing = spin - car.getAngularSpeed();
    hold(missing > kSpinSlack ? Hold::left : missing < -kSpinSlack ? Hold::right : Hold::none);
}

void Autopilot::hold(Hold side) {
    if (side == held) return;
    held = side;
    input().fingerUp(kSteeringFinger);
    if (side != Hold::none) input().fingerDown(kSteeringFinger, side == Hold::left ? kLeftButton : kRightButton);
}

void Autopilot::swipe(Point way) {
    input().fingerDown(kGestureFinger, kMiddle);
    input().fingerMoved(kGestureFinger, kMiddle + way);
    swiping = true;
}

void Autopilot::letGo() {
    hold(Hold::none);
    if (std::exchange(swiping, false)) input().fingerUp(kGestureFinger);
    input().setAcceleration({});
}
