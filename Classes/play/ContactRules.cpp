/*
 * Turns the contacts recorded during a physics step into events of the run: zombies killed, parked
 * cars blown up, mines set off and pick-ups taken. apply offers each contact to a table of rules
 * in both directions, and a rule that matches runs a handler, which starts effects, changes the
 * shared run state or the car, and parks the body. Zombies, parked cars and road blocks go back to
 * pools held by Terrain, and being in the pool also marks a body as dealt with, so a contact that
 * lasts does not set it off again.
 */
#include "Classes/play/ContactRules.h"

#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"
#include "Classes/play/FullLayer.h"
#include "Classes/terrain/Terrain.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kZombieCoins = 5;
constexpr int kStompedZombieCoins = 10;
// Negative is downwards. At -3 in the air a zombie earns the stomp reward, and at -1 the ordinary
// one.
constexpr float kStompSpeed = -2;  // metres per second

bool byAnyPart(int tag) {
    return tag == ObjectTag::carBody || tag == ObjectTag::frontWheel || tag == ObjectTag::rearWheel;
}

// runOverZombie sets zombieBodyHit and apply clears it, so at most one zombie is run over in each
// call of apply, however many the car touches.
bool byAnyPartOnceAFrame(int tag) {
    return byAnyPart(tag) && !zombieBodyHit;
}

/// Without nitro, the wheels roll over a parked car as over a ramp.
bool byBodyOrBoostedWheel(int tag) {
    return tag == ObjectTag::carBody || (byAnyPart(tag) && nosStarted);
}

// The zapper's range touches zombies without effect until collectLightning arms it. Contacts later
// in the same pass already see it armed.
bool byArmedZapper(int tag) {
    return tag == ObjectTag::zapperRange && zapperIsActive;
}

Point placeOf(b2Body& body) {
    return nodeOf(body)->position();
}

void parkAndHide(b2Body& body, const b2Vec2& place = kParkingPlace) {
    park(body, place);
    nodeOf(body)->setVisible(false);
}

void playExplosion() {
    playEffect(fmt::format("car_explode_0{}", randomBelow(3) + 1));
}

// The cast is unchecked: the node's user data must be a PickUp, which is why the rules lead here
// only from the fuel can and lightning tags.
void collect(b2Body& body) {
    auto* pickUp = static_cast<PickUp*>(nodeOf(body)->userData());
    pickUp->collect();
    pickUp->setPosition(kParkingPlace, 0);
}

// Null means that things with this tag are not pooled; returnToPool then reports false and changes
// nothing.
BoxedValues* poolFor(Terrain& terrain, int tag) {
    if (tag == ObjectTag::zombie) return &terrain.getZombiePool();
    if (tag == ObjectTag::explodingCar) return &terrain.getCarsPool();
    if (tag == ObjectTag::roadBlock) return &terrain.getRoadblocks();
    return nullptr;
}

}  // namespace

void ContactRules::apply(std::span<const MyContact> contacts) {
    zombieBodyHit = false;
    for (const MyContact& contact : contacts) {
        b2Body& a = *contact.fixtureA->GetBody();
        b2Body& b = *contact.fixtureB->GetBody();
        // Either fixture of a contact may belong to the car, so each body is tried once as the
        // part that hits and once as the thing hit.
        applyRule(tagOf(a), b);
        applyRule(tagOf(b), a);
    }
}

void ContactRules::applyRule(int carPart, b2Body& thing) {
    struct Rule {
        int thing;
        bool (*isSetOff)(int carPart);
        void (ContactRules::*action)(b2Body& thing);
    };
    static constexpr Rule kRules[]{
        {ObjectTag::zombie, byAnyPartOnceAFrame, &ContactRules::runOverZombie},
        {ObjectTag::explodingCar, byBodyOrBoostedWheel, &ContactRules::blowUpCar},
        {ObjectTag::roadBlock, byAnyPart, &ContactRules::smashRoadBlock},
        {ObjectTag::dynamite, byAnyPart, &ContactRules::setOffMine},
        {ObjectTag::fuelCan, byAnyPart, &ContactRules::collectFuel},
        {ObjectTag::lightning, byAnyPart, &ContactRules::collectLightning},
        {ObjectTag::zombie, byArmedZapper, &ContactRules::zapZombie},
    };
    // The search goes on after a match. Zombies have two rules, but a single tag cannot be both a
    // part of the car and the zapper's range, so one contact never sets off both.
    for (const Rule& rule : kRules) {
        if (rule.thing == tagOf(thing) && rule.isSetOff(carPart)) (this->*rule.action)(thing);
    }
}

// The pool is searched by the body's address, so one body cannot be listed twice and later be
// handed out as two things. A zombie also leaves the active list here, which is what claimZombie
// relies on.
bool ContactRules::returnToPool(Terrain& terrain, b2Body& body) {
    BoxedValues* pool = poolFor(terrain, tagOf(body));
    if (!pool) return false;
    const auto box = BoxedValue::valueWithPointer(&body);
    if (Terrain::b2ContainsObject(*pool, box)) return false;
    pool->push_back(box);
    if (tagOf(body) == ObjectTag::zombie) terrain.removeZombieFromActive(box);
    return true;
}

/// Only a zombie on the road can be killed, and so only once.
bool ContactRules::claimZombie(b2Body& zombie) {
    return Terrain::b2ContainsObject(terrain.getZombieActive(), BoxedValue::valueWithPointer(&zombie)) &&
           returnToPool(terrain, zombie);
}

// The claim comes first, so a second wheel touching the same zombie in this frame finds it gone
// and does nothing. The effects take their place from the zombie before it is parked.
void ContactRules::runOverZombie(b2Body& zombie) {
    if (!claimZombie(zombie)) return;
    zombieBodyHit = true;
    // From the layer's points to the window's: with the corner at 100 and a scale of 0.5, a zombie
    // at 300 is hit at (300 - 100) * 0.5 = 100.
    container.sendBloodToHUD((placeOf(zombie) - viewCorner) * viewScale);
    terrain.zombieExplode(placeOf(zombie));
    car.hitZombie();
    parkAndHide(zombie);
    // Loose parts of a wreck can still kill zombies, with blood and all, but such kills earn no
    // coins and are not counted.
    if (gameEnd) return;
    ++zombiesKills;
    currentCoins += !isGrounded && carVelocityY <= kStompSpeed ? kStompedZombieCoins : kZombieCoins;
}

void ContactRules::zapZombie(b2Body& zombie) {
    if (!claimZombie(zombie)) return;
    terrain.zapperAnimation(car.getPositionA(), placeOf(zombie));
    parkAndHide(zombie);
    ++zombiesKills;
    currentCoins += kZombieCoins;
}

// The contact may be reported for several frames and for several parts of the car; returnToPool
// succeeds for the first of them, and that one alone brings the explosion.
void ContactRules::blowUpCar(b2Body& wreck) {
    if (!returnToPool(terrain, wreck)) return;
    terrain.carExplodeMethod(placeOf(wreck));
    playExplosion();
    parkAndHide(wreck, kWreckParkingPlace);
}

void ContactRules::smashRoadBlock(b2Body& block) {
    if (!returnToPool(terrain, block)) return;
    terrain.destroyRoadBlock(placeOf(block), tagOf(block));
    park(block);
    playEffect("crash_03");
}

void ContactRules::setOffMine(b2Body& mine) {
    playExplosion();
    terrain.dynamiteBoomMethod(placeOf(mine));
    park(mine);
    car.dynamiteExplosion();
}

void ContactRules::collectFuel(b2Body& can) {
    collect(can);
    car.fuelPickup();
    playEffect("powerup_pickup");
}

void ContactRules::collectLightning(b2Body& lightning) {
    collect(lightning);
    zapperIsActive = true;
    playEffect("powerup_pickup");
}
