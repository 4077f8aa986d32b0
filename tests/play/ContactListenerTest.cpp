/*
 * Puts pairs of boxes in contact and checks which run flags, wheel counts and list entries
 * MyContactListener makes of them. touch() builds a fresh world and steps it once, which reports
 * the contact; separate() moves one box off and steps again, which ends it. The tags on the nodes
 * and the codes on the fixtures tell the listener what is touching. Each test runs with the car's
 * part as either member of the pair, since Box2D decides which comes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/play/MyContactListener.h"

using namespace engine;

namespace {

constexpr int kGround = 0;  // a body without a node

/// Two overlapping boxes in a world of their own, so that a step reports what the listener makes of them.
class ContactListener : public testing::TestWithParam<bool> {
protected:
    ContactListener() {
        // These flags and counts are global and would otherwise carry over from the test before.
        numFootContactsForFrontWheel = numFootContactsForRearWheel = 0;
        carDestroyContact = carBodyContact = false;
    }

    /// Made first in a new world, the car's part comes first in the pair.
    void touch(int carTag, const std::vector<int>& carCodes, int otherTag, int otherCode) {
        // No gravity, so nothing but the overlap at the origin brings the bodies together.
        // Replacing the world also frees the bodies of the previous touch.
        world = std::make_unique<b2World>(b2Vec2{0, 0});
        world->SetContactListener(&listener);
        if (GetParam()) {
            part = add(carTag, carCodes, b2_dynamicBody);
            other = add(otherTag, {otherCode}, b2_staticBody);
        } else {
            other = add(otherTag, {otherCode}, b2_staticBody);
            part = add(carTag, carCodes, b2_dynamicBody);
        }
        world->Step(1.0f / 60, 1, 1);
    }
    /// Moves the car's part away, so that its contacts end.
    void separate() {
        // Far beyond the size of the boxes, so the next step finds no overlap and ends the
        // contacts.
        part->SetTransform({100, 100}, 0);
        world->Step(1.0f / 60, 1, 1);
    }
    // Needs at least one listed contact; at() throws on an empty list.
    bool partComesFirst() const { return listener.contacts.at(0).fixtureA->GetBody() == part; }

    MyContactListener listener;
    std::unique_ptr<b2World> world;
    b2Body* part = nullptr;
    b2Body* other = nullptr;

private:
    // Builds a body at the origin with one fixture per code, so two codes on a wheel mean two
    // contacts.
    b2Body* add(int tag, const std::vector<int>& codes, b2BodyType type) {
        b2BodyDef def;
        def.type = type;
        b2Body* body = world->CreateBody(&def);
        // The ground gets no node, and that is how the listener meets it in these tests.
        if (tag != kGround) {
            nodes.push_back(make<Node>());
            nodes.back()->setTag(tag);
            setNode(*body, nodes.back());
        }
        b2PolygonShape box;
        // Half sizes, so the box is 2 by 2. Box2D copies the shape, and the local one may go.
        box.SetAsBox(1, 1);
        for (const int code : codes) {
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = 1;
            // A part with a code feels contact without pushing; code 0 makes it solid.
            fixture.isSensor = code != 0;
            setCode(fixture, code);
            body->CreateFixture(&fixture);
        }
        return body;
    }

    // Keeps the nodes alive for as long as the bodies refer to them.
    std::vector<Ref<Node>> nodes;
};

TEST_P(ContactListener, TheRoofEndsTheRunOnTheGroundOrARoadBlockButNotOnAZombieOrAParkedCar) {
    const struct {
        int tag;
        int code;
        bool ends;
    } cases[]{
        {kGround, 0, true},
        {ObjectTag::roadBlock, 0, true},
        {ObjectTag::zombie, 0, false},
        {ObjectTag::explodingCar, 0, false},
        {ObjectTag::zapperRange, ObjectTag::zapperSensor, false},
    };
    for (const auto& [tag, code, ends] : cases) {
        SCOPED_TRACE(tag);
        // The listener never takes this flag back, so it is cleared before each case.
        carDestroyContact = false;
        touch(ObjectTag::carBody, {ObjectTag::roofSensor}, tag, code);
        ASSERT_EQ(listener.contacts.size(), 1);
        // Confirms that the order of creation really gave the order of the pair that this run is
        // meant to cover.
        EXPECT_EQ(partComesFirst(), GetParam());
        EXPECT_EQ(carDestroyContact, ends);
        separate();
        // Leaving the ground does not undo the end of the run.
        EXPECT_EQ(carDestroyContact, ends);
        EXPECT_TRUE(listener.contacts.empty());
    }
}

TEST_P(ContactListener, TheChassisFeelsAnythingButTheZapperAndAnyEndedContactClearsIt) {
    for (const int tag : {kGround, int{ObjectTag::zombie}, int{ObjectTag::roadBlock}}) {
        SCOPED_TRACE(tag);
        touch(ObjectTag::carBody, {ObjectTag::chassisFixture}, tag, 0);
        EXPECT_EQ(partComesFirst(), GetParam());
        EXPECT_TRUE(carBodyContact);
        separate();
        EXPECT_FALSE(carBodyContact);
    }
    touch(ObjectTag::carBody, {ObjectTag::chassisFixture}, ObjectTag::zapperRange, ObjectTag::zapperSensor);
    EXPECT_FALSE(carBodyContact);

    // A wheel leaving a fuel can, far from the chassis.
    carBodyContact = true;
    touch(ObjectTag::frontWheel, {ObjectTag::wheelSensor}, ObjectTag::fuelCan, 0);
    separate();
    EXPECT_FALSE(carBodyContact);
}

TEST_P(ContactListener, AWheelCountsEachFixtureOnTheGroundAndNothingThatStandsOnTheRoad) {
    for (const auto& [wheel, count] : {std::pair{ObjectTag::frontWheel, &numFootContactsForFrontWheel},
                                       {ObjectTag::rearWheel, &numFootContactsForRearWheel}}) {
        touch(wheel, {ObjectTag::wheelSensor, 0}, kGround, 0);
        // The sensor and the solid fixture each touch the ground, and each is counted.
        EXPECT_EQ(*count, 2);
        separate();
        EXPECT_EQ(*count, 0);
        for (const int tag :
             {ObjectTag::zombie, ObjectTag::explodingCar, ObjectTag::roadBlock, ObjectTag::zapperRange}) {
            touch(wheel, {ObjectTag::wheelSensor, 0}, tag, 0);
            EXPECT_EQ(*count, 0) << tag;
            // Both contacts are listed even though neither adds to the count.
            EXPECT_EQ(listener.contacts.size(), 2);
            separate();
        }
    }
}

TEST_P(ContactListener, AZombiesHeadIsNeverListed) {
    touch(ObjectTag::carBody, {ObjectTag::chassisFixture}, ObjectTag::zombie, ObjectTag::zombieHead);
    EXPECT_TRUE(listener.contacts.empty());
    // The contact is kept off the list but still counts as a touch of the chassis.
    EXPECT_TRUE(carBodyContact);
    // The end of a contact that was never listed must leave the list as it is.
    separate();
    EXPECT_TRUE(listener.contacts.empty());
}

// Runs each test with false and with true; true creates the car's part first.
INSTANTIATE_TEST_SUITE_P(BothOrders, ContactListener, testing::Bool(),
                         [](const auto& test) { return test.param ? "carFirst" : "carSecond"; });

}  // namespace
