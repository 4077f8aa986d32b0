/*
 * Covers the ways a run ends (an empty tank, a landing on the roof, a gap) and the revive that can
 * carry it on. A test starts on the track, brings about the end and waits for it with
 * untilRunEnds, then follows the seconds after it up to the results screen or the revival. gameEnd
 * tells the two apart: it stays set after a final wreck and is cleared by a revive. The last test
 * stands alone and tries the ground ray in a small world of its own.
 */
#include "tests/play/RunTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

class RunEnd : public RunTest {
protected:
    void dropOnRoof() {
        // Three metres up, turned by 170 degrees and falling, so the roof meets the road first.
        pose(3, 170, {kCruise, -5});
        ASSERT_TRUE(untilRunEnds(1));
    }
    void expectResultsInThreeSeconds() {
        // 2.9 seconds and then 3.1 in all, which places the change of screen close to three
        // seconds.
        host->wait(2.9);
        EXPECT_EQ(screenName(), "GameLayer");
        host->wait(0.2);
        EXPECT_EQ(screenName(), "GameOver");
    }
};

TEST_F(RunEnd, AnEmptyTankBrakesTheCarOnceTheNitroIsGoneToo) {
    startOnTrack();
    carLife = 0;
    nosStarted = true;
    // At 28 units a second this lasts one second, so 2.8 units are left when the speed is checked
    // after 0.9. The empty tank must not brake the car before they are gone.
    nosAmount = 28;
    host->wait(0.9);
    EXPECT_GT(car().getSpeed(), kCruise);
    ASSERT_TRUE(untilRunEnds(3));
    EXPECT_NEAR(carVelocityX, 5.3f, 0.5f);
    expectResultsInThreeSeconds();
}

TEST_F(RunEnd, AFuelCanRestartsACoastingCar) {
    startOnTrack();
    carLife = 0;
    host->wait(0.3);
    // Shows that the car is really coasting down before the can is placed. Without this the final
    // check would pass with no restart at all.
    ASSERT_LT(car().getSpeed(), 15);
    place(ObjectTag::fuelCan, 2);
    host->wait(1);
    EXPECT_NEAR(car().getSpeed(), kCruise, 0.3f);
}

TEST_F(RunEnd, ALandingOnTheRoofWrecksTheCarAndStopsTheDistance) {
    startOnTrack();
    dropOnRoof();
    // Taken after the wreck, so the comparison below covers the three seconds in which the
    // distance must stand still.
    const float distance = distance_;
    EXPECT_THAT(spritesShowing("ragingbull-body"), testing::IsEmpty());
    EXPECT_EQ(spritesShowing("ragingbull-wheel").size(), 2);
    EXPECT_EQ(spritesShowing("FX_Car_Explosion").size(), 1);
    expectResultsInThreeSeconds();
    EXPECT_EQ(distance_, distance);
}

TEST_F(RunEnd, AFallThroughAGapEndsTheRunAtAnySpeed) {
    // The dives start a step's length apart, so some carry the roof clean past the gap's sensor.
    constexpr float kStep = 0.25f;
    // Step -1 gives -0.25, a plain fall from 2 metres. Steps 0 to 7 dive from 60 up to 61.75.
    for (int step = -1; step < 8; ++step) {
        const float extra = kStep * static_cast<float>(step);
        const bool dives = extra >= 0;
        SCOPED_TRACE(extra);
        startOnTrack();
        cutGap(chassis().GetPosition().x, 200);
        pose(dives ? 60 + extra : 2, 0, {kCruise, 0});
        if (dives) swipe({0, -60});
        // Also stops once the car is 6 metres below the track, so a missed end fails at once and
        // not after the full two seconds.
        host->until([this] { return gameEnd || height() < -6; }, 2);
        EXPECT_TRUE(gameEnd);
        host->up(0);
    }
}

TEST_F(RunEnd, AReviveComesOnceAfterFourSecondsAndTheCarDrivesOn) {
    equip({PowerUpId::revive});
    startOnTrack();
    host->down(1, kLeftButton);
    dropOnRoof();
    // Let go while the car is wrecked. A missed release would leave the car steering left after
    // the revival.
    host->up(1);
    // Each round lasts 0.95 + 0.05 = 1 second. The text is read at 0.95, 1.95, 2.95 and 3.95, and
    // the first two both show 3.
    for (const char* text : {"REVIVE IN 3", "REVIVE IN 3", "REVIVE IN 2", "REVIVE IN 1"}) {
        host->wait(0.95);
        EXPECT_THAT(visibleLabels(), HasSubstr(text));
        EXPECT_TRUE(gameEnd);
        host->wait(0.05);
    }
    host->frame();
    ASSERT_FALSE(gameEnd);
    EXPECT_THAT(visibleLabels(), Not(HasSubstr("REVIVE")));
    EXPECT_NEAR(carLife, 100, 0.2f);

    const float distance = distance_;
    host->wait(3);
    EXPECT_GT(distance_, distance + 20);
    // The body and two wheels, so the wreck's missing body is back in view.
    EXPECT_EQ(spritesShowing("ragingbull-").size(), 3);
    swipe({0, 60});
    EXPECT_TRUE(isJumping);

    // The revive has been used up, so this second wreck must lead to the results.
    dropOnRoof();
    expectResultsInThreeSeconds();
}

TEST_F(RunEnd, AWreckDuringTheReviveBlinkStopsTheBlink) {
    equip({PowerUpId::revive});
    startOnTrack();
    dropOnRoof();
    ASSERT_TRUE(host->until([] { return !gameEnd; }, 4.1));
    // Wrecks the car while it still blinks from the revival. A blink left running could show the
    // body again during the wait below.
    host->wait(0.3);
    carDestroyContact = true;
    ASSERT_TRUE(untilRunEnds(0.1));
    host->wait(1.5);
    EXPECT_THAT(spritesShowing("ragingbull-body"), testing::IsEmpty());
    EXPECT_EQ(spritesShowing("ragingbull-wheel").size(), 2);
}

TEST_F(RunEnd, AFingerThatRestsThroughTheReviveNeitherSteersNorSwipes) {
    equip({PowerUpId::revive});
    startOnTrack();
    constexpr Point kOnLeftButton{40, 100};
    host->down(0, kOnLeftButton);
    dropOnRoof();
    ASSERT_TRUE(host->until([] { return !gameEnd; }, 4.1));
    // A tiny move makes the resting finger report again after the revival. It must count neither
    // as a new hold nor as the end of a swipe.
    host->move(0, kOnLeftButton + Point{1, 1});
    host->wait(3);
    EXPECT_EQ(played("jump"), 0);
    EXPECT_NEAR(car().getAngle(), 0, 0.05f);
}

TEST_F(RunEnd, ACarThatFellDownAGapIsRevivedBeforeIt) {
    equip({PowerUpId::revive});
    startOnTrack();
    const float edge = chassis().GetPosition().x + 10;
    cutGap(edge, 100);
    ASSERT_TRUE(untilRunEnds(3));
    ASSERT_TRUE(host->until([] { return !gameEnd; }, 4.1));
    // Set down about 7 metres before the edge and 10 metres up, which leaves road to land on.
    EXPECT_NEAR(chassis().GetPosition().x, edge - 7, 1);
    EXPECT_NEAR(height(), 10, 0.5f);
    EXPECT_TRUE(host->until([] { return isGrounded; }, 2));
    EXPECT_FALSE(gameEnd);
}

TEST(GroundRay, KeepsItsReportAfterTheFixtureIsDestroyed) {
    b2World empty{{0, 0}};
    const b2BodyDef definition;
    b2Body* body = empty.CreateBody(&definition);
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    body->CreateFixture(&box, 0);

    Car::RayCastClosestCallback ray;
    // Before any cast there is no footing to report.
    EXPECT_FALSE(ray.foundFooting());
    ray.castDown(empty, {0, 5});
    empty.DestroyBody(body);

    // Box2D hands the freed memory to the next fixture, so a kept pointer would now see a gap.
    b2FixtureDef gap;
    gap.shape = &box;
    setCode(gap, ObjectTag::bridgeGap);
    empty.CreateBody(&definition)->CreateFixture(&gap);
    // The box reaches from -1 to 1, so a ray at 50 hits nothing and the report of the first cast
    // has to stand.
    ray.castDown(empty, {50, 5});
    EXPECT_TRUE(ray.foundFooting());
    // From a height of 5 down to the box's top at 1.
    EXPECT_NEAR(ray.distance(), 4, 0.001f);
}

}  // namespace
