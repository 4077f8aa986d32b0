// Building the car.

#include "Classes/play/Car.h"

#include "Classes/core/Helpers.h"
#include "Classes/core/MotorEffectAudio.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Fixtures of one group pass through each other. Most things on the road are in the solid group, so only the
// feelers meet them.
constexpr int16 kFeelerGroup = -1;
constexpr int16 kSolidGroup = -2;
// A group of its own lets this sensor meet the solid group, which includes the car's own chassis
// and tyres.
constexpr int16 kZapperGroup = -3;

// In metres.
const b2Vec2 kRoofOffset{0, 0.5f};
// Takes the sensor past the front tyre, so it overlaps the road slightly before the tyre rests on
// it.
constexpr float kWheelSensorMargin = 0.2f;
constexpr float kZapperReach = 6;

constexpr double kTapDampingFactor = 1.1;
// Equal to 2.8 full tanks.
constexpr float kTutorialNitro = 280;
constexpr float kDragsterRearDrop = 0.8f;

b2FixtureDef sensorDef(int code, int16 group) {
    b2FixtureDef def;
    def.isSensor = true;
    def.filter.groupIndex = group;
    setCode(def, code);
    return def;
}

// The definition is a copy, so the caller's keeps its own shape pointer. Box2D clones the shape,
// so a temporary one will do.
void addFixture(b2Body& body, b2FixtureDef def, const b2Shape& shape) {
    def.shape = &shape;
    body.CreateFixture(&def);
}

b2CircleShape circle(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return shape;
}

b2Body* createBody(b2World& world, const b2Vec2& place, float angularDamping, Node* shownBy) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = place;
    def.angularDamping = angularDamping;
    b2Body* body = world.CreateBody(&def);
    setNode(*body, shownBy);
    return body;
}

}  // namespace

Car::~Car() {
    dealloc();
}

void Car::dealloc() {
    zapperRangeSprite = nullptr;
    // The observer's callback holds a bare pointer to this car, so it must be withdrawn before the
    // car is gone.
    notifications().stopObserving(this, notice::reviveCar);
    engineSoundPlaying = false;
    MotorEffectAudio::stopMotorEffect(engineSoundId);
    stopAllActions();
    unscheduleAll();
    frontWheelSprite->stopAllActions();
    rearWheelSprite->stopAllActions();
    groundFlameAnimate = nitroFlameAction = explosionAnimate = nullptr;
}

// The order matters. checkUpgrades sets the speed bonus that copyTuning adds, the sprites need the
// tuning's key and scales, and the bodies need both the sprites and the fixture definitions. The
// wheels' joints come after all the bodies they connect.
void Car::initWithWorld(b2World* physics, const car_params* params) {
    world = physics;
    scaleFactor = static_cast<int>(idiomFactor());
    tiltControls = storedControlMethod() == ControlMethod::tilt;
    // A stored 0 gives 1, the field's default.
    if (tiltControls) tiltSensitivity = settings().getFloat(stored::tiltSens) + 1;
    checkUpgrades();
    copyTuning(*params);
    resetRunState();
    createSprites();
    createFlames();

    const b2Vec2 start = toMetres({carPosX, carPosY});
    logLine("carPosX/PTM_RATIO {:f}, carPosY/PTM_RATIO {:f}", start.x, start.y);
    defineFixtures();
    createChassis(start);
    createZapperRange(start);

    const float radius = wheelDiameter * 0.5f / PTM_RATIO;
    frontWheelBody = createWheel(frontWheelPlace(start), radius, frontWheelSprite);
    // Taken before the dragster's scale is replaced, so its tyre keeps the tuned size and only the
    // drop in rearWheelPlace changes.
    const float rearRadius = radius * rearWheelScale;
    // The dragster's big rear wheel is tucked up into its body.
    if (key == "dragster") rearWheelScale = kDragsterRearDrop;
    rearWheelBody = createWheel(rearWheelPlace(start), rearRadius, rearWheelSprite);
    attachWheels();

    lastJumpTime = diveLandingTime = landingTime = tiltChangeTime = CACurrentMediaTime();
    notifications().observe(this, notice::reviveCar, [this](Object* payload) { reviveCar(payload); });
}

// The power-ups do not add up: with both nitro kinds equipped, the later test wins and the saving
// is 8, not 12.
void Car::checkUpgrades() {
    nitroFlameScale = 0.9f;
    nitroSaving = 0;
    if (isEquipped(PowerUpId::nitro)) {
        nitroFlameScale = 1;
        nitroSaving = 4;
    }
    if (isEquipped(PowerUpId::longNitro)) {
        nitroFlameScale = 1.1f;
        nitroSaving = kStrongNitroSaving;
    }
    speedUpgrade = isEquipped(PowerUpId::speed) ? 1.5f : 0;
}

// Works on the car's own copy and leaves the catalogue's entry alone. The assignment comes first,
// so the changes below start from the catalogue's values.
void Car::copyTuning(const CarTuning& tuning) {
    CarTuning::operator=(tuning);
    if (storedControlMethod() == ControlMethod::tap) {
        angularDamping = static_cast<float>(angularDamping * kTapDampingFactor);
    }
    cruiseSpeed += speedUpgrade;
    currentNitroBonus = nitroBonus;
    carPosX = startPoint.x;
    exhaustPoint = exhaustPoint * scaleFactor;
    consoleLine("rearWheelScale {:f} wheelScale {:f}", rearWheelScale, wheelScale);
    // The body sprite is drawn at bodyScale, so the physics lengths shrink or grow with it: at
    // 0.5, a half width of 40 points becomes 20.
    for (float* length :
         {&chassisHalfWidth, &chassisHalfHeight, &wheelOffsetX, &wheelOffsetY, &wheelDropY, &wheelDiameter}) {
        *length *= bodyScale;
    }
    ignoresZombies = key == "macdaddy" || key == "excavator";
    canGlide = key == "f18";
}

void Car::resetRunState() {
    resetGestures();
    carLife = kFullTank;
    nosAmount = tutorial ? kTutorialNitro : kFullTank;
    newAirTime = 0;
    megaBoostCount = 0;
    numFootContactsForFrontWheel = numFootContactsForRearWheel = 0;
    fWheelContact = rWheelContact = carBodyContact = carDestroyContact = zombieBodyHit = false;
}

/// The state of a car that has just been dropped on the road, at the start or by a revive.
void Car::resetGestures() {
    nosStarted = landingPending = isJumping = swipeUp = swipeDown = isGrounded = false;
    bFlipAllowed = fFlipAllowed = true;
}

void Car::createSprites() {
    const std::string wheel = key + "-wheel.png";
    bodySprite = add(make<Sprite>(key + "-body.png"), {.scale = bodyScale, .z = 2, .tag = ObjectTag::carBody});
    frontWheelSprite = add(make<Sprite>(wheel), {.scale = wheelScale, .z = 3, .tag = ObjectTag::frontWheel});
    rearWheelSprite =
        add(make<Sprite>(wheel), {.scale = wheelScale * rearWheelScale, .z = 3, .tag = ObjectTag::rearWheel});
    // Not added as a child, so the car holds it through a Ref.
    zapperRangeSprite = make<Sprite>();
    zapperRangeSprite->setTag(ObjectTag::zapperRange);
}

void Car::defineFixtures() {
    chassisFixtureDef.density = density;
    chassisFixtureDef.friction = 3;
    chassisFixtureDef.filter.groupIndex = kSolidGroup;
    setCode(chassisFixtureDef, ObjectTag::chassisFixture);

    roofFixtureDef = sensorDef(ObjectTag::roofSensor, kSolidGroup);

    // Points at the member, so createWheel only has to set the radius before it uses this
    // definition.
    wheelFixtureDef.shape = &wheelShape;
    wheelFixtureDef.density = density * 0.25f;
    // Box2D mixes friction as the root of the product, so on ground of friction 1 the tyre gets
    // 0.1. It hardly grips, and the car is driven by impulses instead.
    wheelFixtureDef.friction = 0.01f;
    wheelFixtureDef.restitution = wheelRestitution;
    wheelFixtureDef.filter.groupIndex = kSolidGroup;
}

// SetAsBox takes half sizes. Both roof sensors use a box of the chassis's size raised by half a
// metre. Their density stays 0, so the chassis box alone gives the body its mass and keeps the
// centre of mass in its middle.
void Car::createChassis(const b2Vec2& place) {
    const b2Vec2 half = toMetres({chassisHalfWidth, chassisHalfHeight});
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2PolygonShape roof;
    roof.SetAsBox(half.x, half.y, kRoofOffset, 0);

    chassisBody = createBody(*world, place, angularDamping, bodySprite);
    addFixture(*chassisBody, chassisFixtureDef, box);
    addFixture(*chassisBody, roofFixtureDef, roof);
    addFixture(*chassisBody, sensorDef(ObjectTag::bodySensor, kFeelerGroup), roof);
    lastRoofCentre = roofCentre();
}

void Car::createZapperRange(const b2Vec2& place) {
    zapperBody = createBody(*world, place, angularDamping, zapperRangeSprite);
    addFixture(*zapperBody, sensorDef(ObjectTag::zapperSensor, kZapperGroup), circle(kZapperReach));
    // Falling between frames keeps it awake, and a sleeping sensor would miss a sleeping zombie.
    giveUnitMass(*zapperBody);
}

b2Body* Car::createWheel(const b2Vec2& place, float radius, Sprite* sprite) {
    b2Body* wheel = createBody(*world, place, 0, sprite);
    const float sensorRadius = wheelDiameter * 0.5f / PTM_RATIO + kWheelSensorMargin;
    addFixture(*wheel, sensorDef(ObjectTag::wheelSensor, kFeelerGroup), circle(sensorRadius));
    // Made last, the tyre heads the wheel's list of fixtures.
    wheelShape.m_radius = radius;
    // The fixture gets its own clone of the shape, so setting another radius for the next wheel
    // leaves this one unchanged.
    wheel->CreateFixture(&wheelFixtureDef);
    return wheel;
}

// The offsets are in points and get converted, while frontWheelAdjustX is added as metres. With a
// wheelOffsetY of 10 and a wheelDropY of 3, the wheel sits 16 points below the chassis centre.
b2Vec2 Car::frontWheelPlace(const b2Vec2& chassis) const {
    return chassis + toMetres({wheelOffsetX, -wheelOffsetY - 2 * wheelDropY}) + b2Vec2{frontWheelAdjustX, 0};
}

b2Vec2 Car::rearWheelPlace(const b2Vec2& chassis) const {
    // The drop follows the wheel's scale: with the same 10 and 3, a scale of 2 puts the wheel 22
    // points down, and the dragster's 0.8 puts it 14.8 down.
    const float drop = 2 * rearWheelScale * wheelDropY;
    return chassis + toMetres({-wheelOffsetX, -wheelOffsetY - drop}) + b2Vec2{rearWheelAdjustX, 0};
}

void Car::attachWheels() {
    rearWheelJoint = suspend(rearWheelBody);
    frontWheelJoint = suspend(frontWheelBody);
}

// The joint's anchor and axis are read from where the bodies now stand, so they must be in place
// and the chassis level, or the springs would lean. The world owns the joint and destroys it along
// with either body.
b2WheelJoint* Car::suspend(b2Body* wheel) {
    b2WheelJointDef def;
    def.Initialize(chassisBody, wheel, wheel->GetWorldCenter(), {0, 1});
    // Uses both masses, so the fixtures must exist already. A chassis of 3 kg and a wheel of 1 kg
    // act as 0.75 kg, which at 1 Hz gives a stiffness of about 29.6.
    b2LinearStiffness(def.stiffness, def.damping, springHz, springDampingRatio, chassisBody, wheel);
    return static_cast<b2WheelJoint*>(world->CreateJoint(&def));
}

// Needs a chassis. The offset turns with it: after a quarter turn anticlockwise the point lies
// half a metre to the left of the centre, not above it.
b2Vec2 Car::roofCentre() const {
    return chassisBody->GetWorldPoint(kRoofOffset);
}

// Gives the origin while there is no chassis.
Point Car::getPositionA() const {
    return toPoints(getVectorPosition()) * scaleFactor;
}
