/*
 * Builds the things that stand on the road and moves them about. Each joins a sprite to a Box2D
 * body, and its pointers stay null until initWithWorld has run, so that call comes first. Within
 * it the sprite is made before the body, which is tied to it. The body then sleeps at the parking
 * place until moveTo puts both on the road.
 */
#include "Classes/terrain/WorldObjects.h"

#include "Classes/core/Art.h"
#include "Classes/core/ObjectTag.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Box2D never lets two fixtures collide that share a negative group index.
constexpr int kLightObjectGroup = -2;
constexpr float kGrip = 100;

constexpr float kPickUpRadius = 1.25f;
constexpr int kLastIdleFrame = 7;
constexpr float kIdleFrameSeconds = 0.03f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

bool Zombie::init(std::string_view frameName, int code) {
    kindCode = code;
    setFrame(frameName);
    return frame()->texture;
}

b2BodyDef parkedBody(const b2Vec2& place) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = place;
    definition.fixedRotation = true;
    return definition;
}

// Only the shape's address is stored here. CreateFixture clones the shape, so a local one will do
// if it lives until createSleepingBody returns.
b2FixtureDef lightFixture(const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = kGrip;
    fixture.filter.groupIndex = kLightObjectGroup;
    return fixture;
}

b2Body* createSleepingBody(b2World& world, const b2BodyDef& definition, Node* node,
                           std::initializer_list<b2FixtureDef> fixtures) {
    b2Body* body = world.CreateBody(&definition);
    setNode(*body, node);
    for (const b2FixtureDef& fixture : fixtures) body->CreateFixture(&fixture);
    // Looked at after the fixtures, since one with density would have brought its own mass.
    if (body->GetMass() == 0) giveUnitMass(*body);
    // A sleeping body is not simulated, so gravity cannot pull it away before moveTo wakes it.
    body->SetAwake(false);
    return body;
}

void RoadObject::moveTo(const b2Vec2& metres, float angle) {
    body->SetTransform(metres, angle);
    // Box2D also zeroes the velocities of a body that is put to sleep, so a parked object starts
    // from rest when it is next placed.
    body->SetAwake(metres != kParkingPlace);
    // The window judges by the sprite, and may look before the sprites next follow their bodies.
    sprite->setPosition(toPoints(metres));
}

void PickUp::createSprite(Node& parent, int tag) {
    sprite = parent.add(make<Sprite>(numberedName(frames, 0)), {.scale = 1.6f, .visible = false, .z = 105, .tag = tag});
    sprite->setUserData(this);
}

void PickUp::createBody(b2World* physics) {
    world = physics;
    b2BodyDef floating = parkedBody();
    // Once placed, the body is dynamic and awake, and would fall without this.
    floating.gravityScale = 0;
    b2CircleShape circle;
    circle.m_radius = kPickUpRadius;
    body = createSleepingBody(*world, floating, sprite, {lightFixture(circle)});
}

void PickUp::createIdleAction() {
    idleAction = act::forever(numberedAnimation(frames, 0, kLastIdleFrame, kIdleFrameSeconds));
}

// Leaves isBusy alone; the caller has to set that itself.
void PickUp::setPosition(const b2Vec2& metres, float angle) {
    const bool onTheRoad = metres != kParkingPlace;
    moveTo(metres, angle);
    setVisible(onTheRoad);
    setAnimatedIdle(onTheRoad);
}

void PickUp::setAnimatedIdle(bool animated) {
    // The one idleAction is used for every placing, so an earlier run must end before it starts
    // again.
    sprite->stopAllActions();
    if (animated) sprite->run(idleAction);
}

// The copy does the shrinking, so the real sprite keeps its scale and can be placed again at once.
// Sprite and body stay where they are until setPosition moves them.
void PickUp::collect() {
    sprite->stopAllActions();
    Sprite* copy = sprite->parent()->add(make<Sprite>(numberedName(frames, 0)), {.at = getPosition(), .scale = 1.5f});
    copy->run(act::sequence({act::scaleTo(kShrinkSeconds, 0), act::callWithNode(collectFinish)}));
    isBusy = false;
}

void PickUp::collectFinish(Node* copy) {
    copy->removeFromParent();
}

void FuelCan::initWithWorld(b2World* physics, Node* parent) {
    logLine("loaded init with world fuelcan");
    logLine("loadeding fuelcansprite");
    createSprite(*parent, ObjectTag::fuelCan);
    logLine("loaded fuelcansprite");
    createBody(physics);
    logLine("loaded create body fuel");
    createIdleAction();
    logLine("loaded fuelcanidleframes");
    logLine("loaded fuelcanidleaction");
}

void LightninZapper::initWithWorld(b2World* physics, Node* parent) {
    createSprite(*parent, ObjectTag::lightning);
    createBody(physics);
    createIdleAction();
}

// Unlike a pick-up, the mine keeps its gravity and settles on the ground. SetAsBox takes half
// sizes, so the box is 3 m by 1.8 m. Placing it does not show it: the caller must also call
// setVisible.
void Dynamite::initWithWorld(b2World* physics, Node* parent) {
    world = physics;
    sprite = parent->add(make<Sprite>("mine.png"),
                         {.at = Point{0, -5}, .scale = 1.2f, .visible = false, .z = -2, .tag = ObjectTag::dynamite});
    b2PolygonShape box;
    box.SetAsBox(1.5f, 0.9f);
    body = createSleepingBody(*world, parkedBody(), sprite, {lightFixture(box)});
}
