/*
 * Turns Box2D's contact callbacks into a list of touching pairs and into run state that other code
 * reads. Beginning a contact adds to the list and the wheel counts, and ending it takes the same
 * away. The helpers look at one direction, so the callbacks run them twice with the fixtures
 * swapped.
 */
#include "Classes/play/MyContactListener.h"

#include <algorithm>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"

namespace {

int bodyTag(b2Fixture& fixture) {
    return tagOf(*fixture.GetBody());
}

bool carriesAWheel(int tag) {
    return tag != ObjectTag::zombie && tag != ObjectTag::explodingCar && tag != ObjectTag::roadBlock &&
           tag != ObjectTag::zapperRange;
}

// The same test serves beginning and end, so a body must keep its tag while it touches a wheel, or
// the count drifts.
void countFootContact(b2Fixture& own, b2Fixture& other, int change) {
    if (!carriesAWheel(bodyTag(other))) return;
    if (bodyTag(own) == ObjectTag::frontWheel) numFootContactsForFrontWheel += change;
    if (bodyTag(own) == ObjectTag::rearWheel) numFootContactsForRearWheel += change;
}

void noteChassisContact(b2Fixture& own, b2Fixture& other) {
    // The zapper's range overlaps the car all the time.
    if (codeOf(other) == ObjectTag::zapperSensor) return;
    const bool harmless = bodyTag(other) == ObjectTag::zombie || bodyTag(other) == ObjectTag::explodingCar;
    // A road block is not harmless here: it wrecks a car that lands on its roof, although it
    // carries no wheel.
    if (codeOf(own) == ObjectTag::roofSensor && !harmless) carDestroyContact = true;
    if (codeOf(own) == ObjectTag::chassisFixture) carBodyContact = true;
}

}  // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    // Heads are kept out of the list alone; the counts and flags below still see them.
    if (codeOf(a) != ObjectTag::zombieHead && codeOf(b) != ObjectTag::zombieHead) contacts.push_back({&a, &b});
    countFootContact(a, b, +1);
    countFootContact(b, a, +1);
    noteChassisContact(a, b);
    noteChassisContact(b, a);
}

void MyContactListener::EndContact(b2Contact* contact) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    // The pair may be absent, since contacts of heads were not listed.
    if (const auto entry = std::ranges::find(contacts, MyContact{&a, &b}); entry != contacts.end()) {
        contacts.erase(entry);
    }
    countFootContact(a, b, -1);
    countFootContact(b, a, -1);
    carBodyContact = false;
}
