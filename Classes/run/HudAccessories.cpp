// What the shop sells for the windscreen: the hula girl, the fluffy dice and the jump-scare.

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/Physics.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/run/HudLayer.h"

using namespace engine;

namespace {

// dressAmplitude starts at 2 and loses 0.015 a frame, so a fresh swing takes about 120 frames to
// calm down to 0.2. It rests there and never stops.
constexpr float kGentlestDressSwing = 0.2f;
constexpr float kDressCalming = 0.015f;  // a frame
constexpr float kDressDegreesPerAmplitude = 9;

constexpr const char* kRopePicture = "rope.png";
constexpr int kDiceVelocityIterations = 8;
constexpr int kDicePositionIterations = 2;
constexpr int kDiceKicks = 10;

// One frame in a thousand.
constexpr int kScareOdds = 1000;
// Any fixed number from 0 to kScareOdds - 1 would do here, since one draw is compared with it each
// frame.
constexpr int kScareDraw = 50;

// Either 1 or -1. It belongs to the file and not to the layer, so a new HUD goes on with the sign
// the last one left.
float dressDirection = 1;

}  // namespace

// Runs after init has read hulaOn and diceOn and made hudBatch. What is switched off keeps null
// pointers, so update tests the same flags before it calls wobbleDress or swingDice.
void HudLayer::addAccessories() {
    if (hulaOn) {
        hulaGirl = hudBatch->add(make<Sprite>("hula_girl.png"), {.at = Point{440, 155}, .anchor = anchor::top});
        hulaDress =
            hudBatch->add(make<Sprite>("hula_dress.png"), {.at = Point{430, 90}, .anchor = anchor::top, .z = 20});
    }
    if (diceOn) addDice();
}

void HudLayer::wobbleDress() {
    dressAmplitude = dressAmplitude > kGentlestDressSwing ? dressAmplitude - kDressCalming : kGentlestDressSwing;
    const float degrees = hulaDress->rotation();
    // Multiplying by the direction lets one test serve both sides, and it can only turn a dress
    // that is moving outwards. At amplitude 2 it turns beyond 18 degrees and moves 6 degrees a
    // frame; at 0.2 it turns beyond 1.8 and moves 0.6.
    if (degrees * dressDirection > kDressDegreesPerAmplitude * dressAmplitude) dressDirection = -dressDirection;

    hulaDress->setRotation(degrees + dressAmplitude * dressSwing * dressDirection);
    hulaDress->setPosition(hulaDress->position() + Point{dressAmplitude * 0.5f * dressDirection, 0});
}

void HudLayer::createWorld() {
    diceWorld = std::make_unique<b2World>(b2Vec2(0, -10));
    diceWorld->SetAutoClearForces(true);
    diceWorld->SetWarmStarting(false);
    diceWorld->SetContinuousPhysics(false);
}

// The hook is a static body, Box2D's default, midway between the dice and two units above them.
// The ropes go into a batch one z below the dice, so they are drawn behind them.
void HudLayer::addDice() {
    createWorld();
    leftDie = add(make<Sprite>("dice_1.png"), {.at = Point{215, 245}, .z = 120});
    rightDie = add(make<Sprite>("dice_2.png"), {.at = Point{270, 245}, .z = 120});
    leftDieBody = addDie(leftDie, {6, 8});
    rightDieBody = addDie(rightDie, {8, 8});

    b2BodyDef hookDef;
    hookDef.position = {7, 10};
    b2Body* hook = diceWorld->CreateBody(&hookDef);
    for (b2Body* die : {leftDieBody, rightDieBody}) hangOnRope(hook, die);

    ResourceManager::instance().addImage(kRopePicture);
    ropeBatch = add(make<SpriteBatch>(kRopePicture), {.z = 119});
    for (b2Body* die : {leftDieBody, rightDieBody}) {
        ropes.push_back(make<VRope>());
        ropes.back()->init(hook, die, ropeBatch);
    }
}

// The body remembers its sprite through setNode, and swingDice finds it again with nodeOf. Box2D
// copies the shape, so a local circle is enough. The density stays at its default of 0, which
// leaves the mass to giveUnitMass.
b2Body* HudLayer::addDie(Sprite* die, const b2Vec2& place) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = place;
    b2Body* body = diceWorld->CreateBody(&bodyDef);
    setNode(*body, die);

    b2CircleShape circle;
    circle.m_radius = 0.75f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0.5f;
    fixture.restitution = 0.5f;
    body->CreateFixture(&fixture);
    giveUnitMass(*body);
    return body;
}

// A distance joint without stiffness or a least length is a rope, as long as the die hangs from the hook now.
void HudLayer::hangOnRope(b2Body* hook, b2Body* die) {
    // Initialize takes the length from the two positions: hook (7, 10) and die (6, 8) give about
    // 2.24 units, which stays the upper limit.
    b2DistanceJointDef rope;
    rope.Initialize(hook, die, hook->GetPosition(), die->GetPosition());
    rope.minLength = 0;
    diceWorld->CreateJoint(&rope);
}

// The world steps first, so that the ropes and sprites show this frame's positions. Box2D counts
// angles counter-clockwise in radians and the sprites clockwise in degrees, hence the minus sign.
void HudLayer::swingDice(float dt) {
    diceWorld->Step(dt, kDiceVelocityIterations, kDicePositionIterations);
    for (const auto& rope : ropes) {
        rope->update2(dt);
        rope->updateSprites();
    }
    for (b2Body* die : {leftDieBody, rightDieBody}) {
        nodeOf(*die)->setPosition(toPoints(die->GetPosition()));
        nodeOf(*die)->setRotation(-die->GetAngle() * kDegreesPerRadian);
    }
}

// showStunts calls this once for each stunt it finds, and only with diceOn, as the bodies are null
// otherwise. Neither part of the impulse is negative, so a kick goes up and to the right; true
// wakes a sleeping body.
void HudLayer::kickDice() {
    for (b2Body* die : {leftDieBody, rightDieBody}) {
        const auto x = static_cast<float>(randomBelow(kDiceKicks));
        const auto y = static_cast<float>(randomBelow(kDiceKicks));
        die->ApplyLinearImpulseToCenter({x, y}, true);
    }
}

void HudLayer::maybeScare() {
    // scareDone comes first, so nothing is drawn once the scare has struck or when it is switched
    // off.
    if (scareDone || randomBelow(kScareOdds) != kScareDraw || gameEnd) return;
    scareMe();
    scareDone = true;
    settings().setBool(accessory::scareMe, false);
    settings().flush();
}

void HudLayer::scareMe() {
    // One lunge takes half a second and four take two; then the callback hands the head to
    // scareFinish for removal. The anchor at the bottom makes the head grow upwards from the
    // window's lower edge.
    const ActionRef lunge = act::sequence({act::scaleTo(0.25f, 1.25f), act::scaleTo(0.25f, 1)});
    add(make<Sprite>(artName("zombie_head.png")), {.at = Point{240, 0}, .anchor = anchor::bottom, .z = 50})
        ->run(act::sequence({act::repeat(lunge, 4), act::callWithNode([this](Node* head) { scareFinish(head); })}));
    if (!isI9100) playEffect("zombie_scream");
}

void HudLayer::scareFinish(Node* head) {
    remove(head);
}
