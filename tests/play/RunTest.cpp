/*
 * Launches the game and turns a fresh run into a controlled one for the tests built on it.
 * leaveYard() caches the car and its physics world; startOnTrack() then switches off the level,
 * lays a flat track and sets the car down with known run state. The other helpers move bodies
 * directly while the host advances the game frame by frame. Those that touch bodies use the cached
 * pointers, so a run must have been started first.
 */
#include "tests/play/RunTest.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace {

constexpr float kTrackStart = -100;
constexpr float kTrackEnd = 3000;

bool isPartOfCar(int tag) {
    return tag == ObjectTag::carBody || tag == ObjectTag::frontWheel || tag == ObjectTag::rearWheel ||
           tag == ObjectTag::zapperRange;
}

}  // namespace

RunTest::RunTest() {
    launch();
}

void RunTest::equip(std::initializer_list<PowerUpId> powerUps) {
    for (const PowerUpSlotKeys& slot : kPowerUpSlots) settings().setInt(slot.id, 0);
    // From the last slot, so that reading only the first would show.
    auto slot = kPowerUpSlots.rbegin();
    for (const PowerUpId powerUp : powerUps) settings().setInt((slot++)->id, static_cast<int>(powerUp));
}

void RunTest::leaveYard(bool tutorialRun) {
    log.clear();
    startRun(tutorialRun);
    theCar = findNode<Car>();
    world = chassis().GetWorld();
    ASSERT_TRUE(host->until([] { return !isGameStarting; }, 5));
}

void RunTest::startOnTrack() {
    leaveYard();
    // Comes before the track's body is created, or the track would be switched off as well.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (!isPartOfCar(tagOf(*body))) body->SetEnabled(false);
    }
    const b2BodyDef ground;
    track = world->CreateBody(&ground);
    layTrack(kTrackStart, kTrackEnd, false);

    land(0, 0);
    nosStarted = false;
    // The landing can start nitro, so it is stopped first and the car gets time to settle. The
    // amounts are set after the wait, during which the run could still change them.
    host->wait(1.25);
    nosAmount = 0;
    carLife = 100;
    canDrainFuelDistance = 0;
    log.clear();
}

void RunTest::layTrack(float from, float to, bool isGap) {
    b2EdgeShape edge;
    edge.SetTwoSided({from, kTrackLevel}, {to, kTrackLevel});
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.isSensor = isGap;
    if (isGap) setCode(fixture, ObjectTag::bridgeGap);
    track->CreateFixture(&fixture);
}

void RunTest::cutGap(float x, float width) {
    // Takes the first fixture for the whole track, so a track can be cut once. cutGap(50, 10)
    // leaves road from -100 to 50, a sensor without support from 50 to 60, and road again up to
    // 3000.
    track->DestroyFixture(track->GetFixtureList());
    layTrack(kTrackStart, x, false);
    layTrack(x, x + width, true);
    layTrack(x + width, kTrackEnd, false);
}

void RunTest::pose(float height, float degrees, const b2Vec2& velocity) {
    const b2Transform from = chassis().GetTransform();
    const b2Transform to{{from.p.x, kTrackLevel + height}, b2Rot{degrees * kRadiansPerDegree}};
    for (const int tag : {ObjectTag::carBody, ObjectTag::frontWheel, ObjectTag::rearWheel}) {
        b2Body& part = bodyTagged(tag);
        // Takes the part's place relative to the old chassis pose and applies it to the new one,
        // so the wheels stay fitted to a tilted car. `from` is a copy made before anything moves.
        part.SetTransform(b2Mul(to, b2MulT(from, part.GetPosition())), degrees * kRadiansPerDegree);
        part.SetLinearVelocity(velocity);
        part.SetAngularVelocity(0);
    }
}

void RunTest::land(float airTime, float degrees) {
    constexpr float kClearHeight = 3.2f;
    constexpr float kDescentPerFrame = 0.12f;  // less than the margin of the wheels' sensors
    const auto hover = [&](float height) {
        pose(height, degrees, {car().getSpeed(), 0});
        host->frame();
    };
    hover(kClearHeight);
    while (newAirTime < airTime) hover(kClearHeight);
    // Sinks for at most 27 frames and stops in the one that reports the ground, so a test sees the
    // landing before later frames burn its nitro.
    for (float height = kClearHeight; !isGrounded && height > 0; height -= kDescentPerFrame) hover(height);
}

void RunTest::swipe(Point way) {
    constexpr Point kMiddle{240, 160};
    host->down(0, kMiddle);
    host->move(0, kMiddle + way);
}

b2Body& RunTest::place(int tag, float ahead) {
    b2Body& body = bodyTagged(tag);
    const auto boxesIt = [&](const BoxedValue* box) { return box->Getb2Body() == &body; };
    for (BoxedValues* list : {&terrain().getZombiePool(), &terrain().getZombieActive(), &terrain().getCarsPool(),
                              &terrain().getRoadblocks()}) {
        std::erase_if(*list, boxesIt);
    }
    if (tag == ObjectTag::zombie) terrain().getZombieActive().push_back(BoxedValue::valueWithPointer(&body));
    body.SetEnabled(true);
    body.SetTransform({chassis().GetPosition().x + ahead, kTrackLevel + 1.5f}, 0);
    body.SetAwake(true);
    return body;
}

bool RunTest::untilRunEnds(double seconds) {
    // The car's body pointer turning null marks the end; chassis() and height() dereference it and
    // must not be called afterwards.
    return host->until([this] { return !car().theCar(); }, seconds);
}

b2Body& RunTest::bodyTagged(int tag) const {
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (tagOf(*body) == tag) return *body;
    }
    throw std::logic_error("no body has the tag");
}
