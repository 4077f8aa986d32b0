/*
 * Checks what follows when parts of the car touch things on the road. The Rules tests build
 * contact pairs by hand and pass them straight to ContactRules, so the exact pairs in a frame are
 * known. The Collisions tests put a thing on the road and run frames until the simulation brings
 * the contact about. Both judge the outcome by shared run variables such as zombiesKills and
 * currentCoins, and by where the thing ended up and which terrain lists hold it. The track has to
 * be started before anything is placed on it.
 */
#include <algorithm>

#include "Classes/play/ContactRules.h"
#include "Classes/play/FullLayer.h"
#include "tests/play/RunTest.h"

using namespace engine;

namespace {

// Compares body addresses, so a result of 2 means the same body was listed twice. That is why
// callers expect exactly 1 and not merely something above 0.
int entriesFor(const b2Body& body, const BoxedValues& list) {
    return std::ranges::count(list, &body, [](const BoxedValue* box) { return box->Getb2Body(); });
}

// Goes by x alone: a thing at the parking place or left of it counts as off the road, whatever its
// height.
bool isParked(const b2Body& body) {
    return body.GetPosition().x <= kParkingPlace.x;
}

/// Box2D chooses which fixture of a pair comes first, so these hand the rules the pairs in each order.
class Rules : public RunTest, public testing::WithParamInterface<bool> {
protected:
    Rules() { startOnTrack(); }

    /// One frame in which each of the car's parts touches the thing.
    void touch(std::initializer_list<int> carParts, b2Body& thing) {
        // The pairs go over in one call, in the order listed, so the rules see them as a single
        // frame. Two calls of touch stand for two frames.
        std::vector<MyContact> pairs;
        for (const int part : carParts) pairs.push_back(pairOf(part, thing));
        apply(pairs);
    }
    MyContact pairOf(int carPart, b2Body& thing) const {
        // Box2D puts a new fixture at the head of the list, so a body with several fixtures is
        // represented here by the one created last.
        b2Fixture* own = bodyTagged(carPart).GetFixtureList();
        return GetParam() ? MyContact{own, thing.GetFixtureList()} : MyContact{thing.GetFixtureList(), own};
    }
    void apply(std::span<const MyContact> pairs) {
        // The rules object is built anew for every call and keeps nothing between frames. Whatever
        // stops a thing from counting again in the next frame has to be held in the car, the
        // terrain or the shared variables.
        ContactRules{car(), terrain(), *findNode<FullLayer>(), {}, 1}.apply(pairs);
    }
    // Position alone would miss a body that was pooled twice or left in the active list, so the
    // three are checked together.
    void expectPooledOnce(const b2Body& zombie) {
        EXPECT_TRUE(isParked(zombie));
        EXPECT_EQ(entriesFor(zombie, terrain().getZombiePool()), 1);
        EXPECT_EQ(entriesFor(zombie, terrain().getZombieActive()), 0);
    }

    static constexpr int kBody = ObjectTag::carBody;
    static constexpr int kFront = ObjectTag::frontWheel;
    static constexpr int kRear = ObjectTag::rearWheel;
    static constexpr int kZapper = ObjectTag::zapperRange;
};

TEST_P(Rules, AZombieIsPaidForAndPooledOnceHoweverOftenItIsTouched) {
    b2Body& zombie = place(ObjectTag::zombie, 3);
    // With the zapper on, the third pair below could kill as well. Three pairs in one frame and a
    // fourth in the next must still come to one kill and 5 coins.
    zapperIsActive = true;
    touch({kFront, kBody, kZapper}, zombie);
    touch({kRear}, zombie);
    EXPECT_EQ(std::pair(zombiesKills, currentCoins), std::pair(1, 5));
    EXPECT_LT(car().getSpeed(), 1);
    EXPECT_THAT(spritesShowing("splat_").size(), testing::AnyOf(1, 2));
    expectPooledOnce(zombie);
}

TEST_P(Rules, OnlyOneZombieIsRunOverInAFrame) {
    b2Body& first = place(ObjectTag::zombie, 3);
    // Must be a different body from the first one. With a single zombie in both pairs, the second
    // apply could not add a kill.
    b2Body& second = *terrain().getZombieActive().front()->Getb2Body();
    const std::array pairs{pairOf(kFront, first), pairOf(kBody, second)};
    apply(pairs);
    EXPECT_EQ(zombiesKills, 1);
    // The same pairs again: the zombie already run over adds nothing, and the one passed over in
    // the first frame now gets its turn, so the count goes from 1 to 2.
    apply(pairs);
    EXPECT_EQ(zombiesKills, 2);
}

TEST_P(Rules, AZombieLandedOnPaysDoubleAndOneHitByTheWreckPaysNothing) {
    // Five metres up and sinking. The frame that follows lets the game take in this pose before
    // the touch, which then pays 2 x 5 = 10 coins and leaves the speed at cruise.
    pose(5, 0, {kCruise, -3});
    host->frame();
    touch({kRear}, place(ObjectTag::zombie, 3));
    EXPECT_EQ(currentCoins, 10);
    EXPECT_NEAR(car().getSpeed(), kCruise, 0.3f);

    b2Body& zombie = place(ObjectTag::zombie, 30);
    // The flag needs a frame to take effect before the touch. Kills and coins then stay at 1 and
    // 10, yet the zombie must still go back to its pool.
    carDestroyContact = true;
    host->frame();
    touch({kRear}, zombie);
    EXPECT_EQ(std::pair(zombiesKills, currentCoins), std::pair(1, 10));
    expectPooledOnce(zombie);
}

TEST_P(Rules, TheZapperKillsOnlyOnceTheLightningIsCollected) {
    b2Body& zombie = place(ObjectTag::zombie, 5);
    touch({kZapper}, zombie);
    EXPECT_EQ(zombiesKills, 0);

    b2Body& lightning = place(ObjectTag::lightning, 2);
    // The zapper's range does not collect the lightning; the car's body does, two lines further
    // on.
    touch({kZapper}, lightning);
    EXPECT_FALSE(zapperIsActive);
    touch({kBody}, lightning);
    EXPECT_TRUE(isParked(lightning));

    // Three pairs could kill here, two of them from the zapper, and the zombie must still pay
    // once.
    touch({kZapper, kZapper, kFront}, zombie);
    EXPECT_EQ(std::pair(zombiesKills, currentCoins), std::pair(1, 5));
    EXPECT_EQ(terrain().getLightnings().size(), 1);
    expectPooledOnce(zombie);
}

TEST_P(Rules, AParkedCarIsBlownUpByTheBodyButByAWheelOnlyOnNitro) {
    b2Body& wreck = place(ObjectTag::explodingCar, 4);
    touch({kFront, kRear, kZapper}, wreck);
    EXPECT_FALSE(isParked(wreck));
    // Two body pairs in one frame make one explosion. The wheels and the zapper left the same
    // wreck standing just before.
    touch({kBody, kBody}, wreck);
    EXPECT_TRUE(isParked(wreck));

    nosStarted = true;
    touch({kFront, kRear}, place(ObjectTag::explodingCar, 4));
    // Counts from the start of the test: one explosion for the two body pairs and one for the two
    // wheel pairs on nitro.
    EXPECT_EQ(logged("effect android_effect/car_explode_0"), 2);
    EXPECT_EQ(entriesFor(wreck, terrain().getCarsPool()), 1);
}

TEST_P(Rules, ARoadBlockIsSmashedOnce) {
    b2Body& block = place(ObjectTag::roadBlock, 3);
    touch({kFront, kBody}, block);
    EXPECT_TRUE(isParked(block));
    EXPECT_EQ(played("crash_03"), 1);
    EXPECT_EQ(entriesFor(block, terrain().getRoadblocks()), 1);
}

TEST_P(Rules, AMineThrowsTheCarOnceThoughEachPairSetsItOff) {
    b2Body& mine = place(ObjectTag::dynamite, 3);
    touch({kFront, kBody}, mine);
    EXPECT_TRUE(isParked(mine));
    // Unlike the parked car, the mine goes off for both pairs. The upward speed of exactly 28
    // shows that the two throws do not add up.
    EXPECT_EQ(logged("effect android_effect/car_explode_0"), 2);
    EXPECT_EQ(chassis().GetLinearVelocity().y, 28);
    // The spin may go either way, so its size alone is checked.
    EXPECT_NEAR(std::abs(car().getAngularSpeed()), 12, 2);
}

TEST_P(Rules, AFuelCanCountsOncePerPair) {
    b2Body& can = place(ObjectTag::fuelCan, 3);
    carLife = 10;
    touch({kFront, kBody, kZapper}, can);
    EXPECT_TRUE(isParked(can));
    // Pairs are not merged for fuel, so the gain of 50 belongs to this list of parts. Changing the
    // list can change the sum.
    EXPECT_EQ(carLife, 60);
}

// Runs each Rules test twice, with false as "thingFirst" and true as "carFirst".
INSTANTIATE_TEST_SUITE_P(Contacts, Rules, testing::Bool(),
                         [](const auto& test) { return test.param ? "carFirst" : "thingFirst"; });

using Collisions = RunTest;

TEST_F(Collisions, TheCarMeetsEverythingOnTheRoadAndSurvives) {
    startOnTrack();
    for (const int tag : {ObjectTag::zombie, ObjectTag::roadBlock, ObjectTag::fuelCan, ObjectTag::lightning,
                          ObjectTag::explodingCar, ObjectTag::dynamite}) {
        // Nitro is switched on just before the parked car, where a wheel's touch is enough to set
        // it off. The run is not restarted between things, so nitro may still be burning when the
        // mine comes.
        if (tag == ObjectTag::explodingCar) std::tie(nosStarted, nosAmount) = std::pair{true, 50};
        const b2Body& thing = place(tag, 15);
        EXPECT_TRUE(host->until([&] { return isParked(thing); }, 2)) << tag;
        // One more frame, so that a wreck caused by the last contact has time to show in gameEnd.
        host->frame();
        EXPECT_FALSE(gameEnd) << tag;
    }
}

TEST_F(Collisions, TheZapperReachesAZombieThatHasLongStoodStill) {
    startOnTrack();
    zapperIsActive = true;
    const b2Body& zombie = place(ObjectTag::zombie, 40);
    // Read before the kill, because a killed zombie is moved to the parking place.
    const float where = zombie.GetPosition().x;
    // Box2D puts a body that has come to rest to sleep. The zombie starts 40 metres off so that
    // this happens before the zapper gets there.
    ASSERT_TRUE(host->until([&] { return !zombie.IsAwake(); }, 1.5));
    ASSERT_TRUE(host->until([] { return zombiesKills == 1; }, 2));
    EXPECT_NEAR(where - chassis().GetPosition().x, 6, 0.6f);
}

TEST_F(Collisions, ZombiesSlowNeitherTheHeavyCarsNorOneOnNitro) {
    const auto isSlowed = [this](std::string_view key, bool onNitro) {
        settings().setString(stored::selectedCar, key);
        startOnTrack();
        std::tie(nosStarted, nosAmount) = std::pair{onNitro, 50};
        place(ObjectTag::zombie, 8);
        // EXPECT and not ASSERT, since a fatal assertion returns nothing and this lambda has to
        // return a bool.
        EXPECT_TRUE(host->until([] { return zombiesKills == 1; }, 1));
        return car().getSpeed() < 15;
    };
    EXPECT_TRUE(isSlowed("dumper", false));
    EXPECT_FALSE(isSlowed("dumper", true));
    EXPECT_FALSE(isSlowed("macdaddy", false));
    EXPECT_FALSE(isSlowed("excavator", false));
}

TEST_F(Collisions, WhatIsLeftBehindGoesBackToItsPoolOnce) {
    startOnTrack();
    const b2Body& zombie = place(ObjectTag::zombie, -10);
    const b2Body& wreck = place(ObjectTag::explodingCar, -10);
    // One frame is too soon for the zombie to be pooled. The longer wait below gives the clean-up
    // several chances to list a body twice.
    host->frame();
    EXPECT_EQ(entriesFor(zombie, terrain().getZombiePool()), 0);
    host->wait(0.2);
    EXPECT_EQ(entriesFor(zombie, terrain().getZombiePool()), 1);
    EXPECT_EQ(entriesFor(zombie, terrain().getZombieActive()), 0);
    EXPECT_EQ(entriesFor(wreck, terrain().getCarsPool()), 1);
}

TEST_F(Collisions, WheelsCountTheGroundButNotZombies) {
    startOnTrack();
    EXPECT_EQ(std::pair(numFootContactsForFrontWheel, numFootContactsForRearWheel), std::pair(2, 2));
    place(ObjectTag::zombie, 6);
    // Holds the car in the air before each frame, so the ground adds no contacts. Any count above
    // 0 at the end would come from the zombie.
    host->beforeFrame = [this] { pose(3.5f, 0, {kCruise, 0}); };
    ASSERT_TRUE(host->until([] { return zombiesKills == 1; }, 1));
    EXPECT_EQ(std::pair(numFootContactsForFrontWheel, numFootContactsForRearWheel), std::pair(0, 0));
}

}  // namespace
