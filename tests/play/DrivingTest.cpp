/*
 * Covers the drive itself: car choice, the start in the yard, speed, nitro, fuel, jumps, the
 * camera and whole runs on autopilot. Most tests store a choice or equip power-ups, start a run so
 * that it takes effect, then pose the car or set shared variables and read them again after some
 * time. startRun leaves the car in the yard, while startOnTrack is used where it has to be
 * driving. The autopilot tests play through from the gate, once with each control method.
 */
#include "Classes/play/GameLayer.h"
#include "tests/drive/Autopilot.h"
#include "tests/play/RunTest.h"

using namespace engine;

namespace {

class Driving : public RunTest {
protected:
    void choose(std::string_view key) { settings().setString(stored::selectedCar, key); }

    // The gauge is taken by reference so that the second read sees its value after the wait. A
    // copy would make the result 0.
    float spentInASecond(const float& gauge) {
        const float before = gauge;
        host->wait(1);
        return before - gauge;
    }
};

TEST_F(Driving, AStoredKeyThatNamesNoCarDrivesTheDefaultOne) {
    // An empty key and one that looks like a path must both fall back to the default car, while a
    // key from the catalogue is used as it stands.
    for (const auto& [key, frame] :
         {std::pair{"", "ragingbull-body"}, {"../tank", "ragingbull-body"}, {"cow", "cow-body"}}) {
        choose(key);
        startRun();
        EXPECT_EQ(spritesShowing(frame).size(), 1) << key;
    }
}

TEST_F(Driving, TapControlsDampTheSpinATenthMore) {
    // 2.0 x 1.1 = 2.2 for tap. A player who has not chosen yet gets the same damping as with tilt.
    for (const auto& [method, damping] :
         {std::pair{ControlMethod::notChosen, 2.0f}, {ControlMethod::tap, 2.2f}, {ControlMethod::tilt, 2.0f}}) {
        storeControlMethod(method);
        startRun();
        EXPECT_FLOAT_EQ(findNode<Car>()->theCar()->GetAngularDamping(), damping) << static_cast<int>(method);
    }
}

TEST_F(Driving, TheCarWaitsInTheYardThenBurstsOutOnNitro) {
    startRun();
    // Just under two seconds: the alarm has sounded, but the gate is still whole.
    host->wait(1.9);
    EXPECT_NEAR(findNode<Car>()->getPositionA().x, 140, 5);
    EXPECT_EQ(played("Truck_Alarm_01"), 1);
    EXPECT_EQ(played("GateImpact_01"), 0);

    ASSERT_TRUE(host->until([] { return !isGameStarting; }, 2));
    EXPECT_EQ(played("GateImpact_01"), 1);
    EXPECT_TRUE(nosStarted);
    EXPECT_LT(distance_, 1);
    host->wait(1);
    EXPECT_THAT(spritesShowing("impound"), testing::IsEmpty());
}

TEST_F(Driving, TheCruiseSpeedRisesNineTimesAndWithTheSpeedPowerUp) {
    startOnTrack();
    // Keeps the tank full. At 5 units a second, 100 would last about 20 seconds and the wait below
    // is 55.
    host->beforeFrame = [] { carLife = 100; };
    EXPECT_NEAR(car().getSpeed(), kCruise, 0.3f);
    host->wait(55);
    // Nine rises of 0.15 make 1.35.
    EXPECT_NEAR(car().getSpeed(), kCruise + 9 * 0.15f, 0.05f);

    equip({PowerUpId::speed});
    startOnTrack();
    EXPECT_NEAR(car().getSpeed(), kCruise + 1.5f, 0.3f);
}

TEST_F(Driving, TheStrongerOfTwoCoinPowerUpsWins) {
    using enum PowerUpId;
    const auto expectEffects = [this](std::initializer_list<PowerUpId> slots, int multiplier, int reach) {
        equip(slots);
        startRun();
        EXPECT_EQ(std::pair(coinMultiplier, coindMagnet), std::pair(multiplier, reach));
    };
    // The stronger one stands before the weaker one, so letting the last slot win would give 2 and
    // not 4. Multiplying the two would give 8.
    expectEffects({coinsX4, coinsX2, magnet}, 4, 4);
    expectEffects({megaMagnet, coinsX2, magnet}, 2, 8);
    expectEffects({}, 1, 0);
}

TEST_F(Driving, NitroPowerUpsSaveNitroAndTheStrongerOneSetsTheRoadAlight) {
    using enum PowerUpId;
    // Set by the first run as the flame's size without its power-up factor. The later runs must
    // match it times their own factor, so the check has force from the second run on.
    float plainFlame = 0;
    const auto expectBurn = [&](std::initializer_list<PowerUpId> slots, float perSecond, float flameSize, bool flames) {
        equip(slots);
        startOnTrack();
        nosStarted = true;
        nosAmount = 40;
        EXPECT_NEAR(spentInASecond(nosAmount), perSecond, 0.01f);
        EXPECT_EQ(!spritesShowing("FX_Car_Nitro_GroundFlame").empty(), flames);
        const Sprite* exhaust = spritesShowing("FX_Car_Nitro_Fireball").at(0);
        EXPECT_GT(exhaust->scale(), 0.8f);
        // The last boost landing sizes the flame too, alike in each run.
        if (plainFlame == 0) plainFlame = exhaust->scale() / flameSize;
        EXPECT_NEAR(exhaust->scale(), plainFlame * flameSize, 0.001f);

        // After the first second 12, 16 or 20 units are left, gone in at most one more second (20
        // at 20 a second). Both flames must have died down by the end of this wait.
        host->wait(1.5);
        EXPECT_THAT(spritesShowing("FX_Car_Nitro_GroundFlame"), testing::IsEmpty());
        EXPECT_LT(exhaust->scale(), 0.01f);
    };
    expectBurn({}, 28, 0.9f, false);
    expectBurn({nitro}, 24, 1, false);
    expectBurn({longNitro, nitro}, 20, 1.1f, true);
}

TEST_F(Driving, FuelDrainsFasterFarOutAndNotAtAllOnTheOpeningGroundOrAfterABoost) {
    startOnTrack();
    EXPECT_NEAR(spentInASecond(carLife), 5, 0.01f);
    distance_ = 3490;
    // The usual 5 a second plus 3 more at this distance. At 9000 the addition is 6.
    EXPECT_NEAR(spentInASecond(carLife), 5 + 3, 0.02f);
    distance_ = 9000;
    EXPECT_NEAR(spentInASecond(carLife), 5 + 6, 0.01f);

    // 10,000 metres, turned into points by PTM_RATIO. Until the car is past it no fuel drains.
    // Setting it back to 0 lets fuel drain again, so the last zero has to come from the landing.
    canDrainFuelDistance = 10'000 * PTM_RATIO;
    EXPECT_EQ(spentInASecond(carLife), 0);
    canDrainFuelDistance = 0;
    nosAmount = 1;
    land(1.6f, 0);
    EXPECT_EQ(spentInASecond(carLife), 0);
}

TEST_F(Driving, AJumpLastsLongEnoughToBeGradedAndCannotBeDoubled) {
    startOnTrack();
    swipe({0, 60});
    host->wait(0.3);
    // The same finger goes on upwards while the car is in the air. The jump sound, played once,
    // shows that this starts no second jump.
    host->move(0, {240, 300});
    host->up(0);
    ASSERT_TRUE(host->until([] { return isGrounded; }, 2));
    EXPECT_EQ(played("jump"), 1);
    EXPECT_EQ(played("car_nitrostart"), 1);
}

TEST_F(Driving, ASwipeUpInTheAirWaitsForTheGroundButNeverJumpsOffAGap) {
    startOnTrack();
    pose(12, 0, {kCruise, 0});
    swipe({0, 60});
    // The finger is still down, so the swipe made at 12 metres stays pending until the jump can
    // start.
    ASSERT_TRUE(host->until([] { return isJumping; }, 2));
    EXPECT_NEAR(height(), 6, 0.3f);
    host->up(0);

    land(0, 0);
    host->wait(0.3);
    // Starts 5 metres behind the car and runs for 100, so there is no road below it when the swipe
    // comes.
    cutGap(chassis().GetPosition().x - 5, 100);
    swipe({0, 60});
    host->wait(0.3);
    EXPECT_FALSE(isJumping);
}

TEST_F(Driving, OnlyTheJetGlides) {
    const auto fallSpeedOf = [this](std::string_view key) {
        choose(key);
        startOnTrack();
        // Each car keeps its own speed and falls from the same height, which makes the two fall
        // speeds comparable.
        pose(60, 0, {car().getSpeed(), 0});
        host->wait(1);
        return -chassis().GetLinearVelocity().y;
    };
    EXPECT_NEAR(fallSpeedOf("shark"), 14, 0.1f);
    EXPECT_LT(fallSpeedOf("f18"), 4);
}

TEST_F(Driving, OnlyTheDragsterHasItsBigRearWheelTuckedUp) {
    for (const auto& [key, radius, dropBelowFront] : {std::tuple{"hotrod", 27.0f, 5.04f}, {"dragster", 27, -7.92f}}) {
        SCOPED_TRACE(key);
        choose(key);
        startRun();
        // The parts are looked up in this world, so it has to be that of the car just built, not
        // of the round before.
        world = findNode<Car>()->theCar()->GetWorld();
        const b2Body& rear = bodyTagged(ObjectTag::rearWheel);
        // Positive when the rear axle sits lower than the front one. Both wheels have a radius of
        // 27 points, so the negative figure for the dragster comes from where the wheel is mounted
        // and not from its size.
        const float drop = bodyTagged(ObjectTag::frontWheel).GetPosition().y - rear.GetPosition().y;
        EXPECT_NEAR(drop * PTM_RATIO, dropBelowFront, 0.1f);
        EXPECT_NEAR(rear.GetFixtureList()->GetShape()->m_radius * PTM_RATIO, radius, 0.01f);
    }
}

TEST_F(Driving, TheViewKeepsToTheGroundUntilItIsAtItsWidestThenRisesWithTheCar) {
    startOnTrack();
    const GameLayer& layer = *findNode<GameLayer>();
    const auto expectView = [&](float metres, float zoom, float lift) {
        // The car is put back to this height before each frame, so the camera has a whole second
        // to settle.
        host->beforeFrame = [&] { pose(metres, 0, {kCruise, 0}); };
        host->wait(1);
        EXPECT_NEAR(1 / layer.scale(), zoom, 0.01f) << metres;
        // The centre lies 80 points times the zoom below track level while the view can still
        // widen. Near the limit of 4.5 the lift takes over: 101.5 at 30 metres and 405 at 40.
        EXPECT_NEAR(layer.camera().centre.y, kTrackLevel * PTM_RATIO - 80 * zoom + lift, 1) << metres;
    };
    expectView(3, 1.28f, 0);
    expectView(20, 3.16f, 0);
    expectView(30, 4.44f, 101.5f);
    expectView(40, 4.5f, 405);
}

TEST_F(Driving, TheViewLeadsBy45PointsThroughTheYardAndEasesBackIn360Frames) {
    startRun();
    const GameLayer& layer = *findNode<GameLayer>();
    const auto lead = [&] {
        const float zoom = 1 / layer.scale();
        // The part in brackets is where the centre lies without a lead. With the car at 140 and a
        // zoom of 1.28 that is 140 + 256 - 325 = 71, so a lead of 45 puts it at 116.
        return layer.camera().centre.x - (findNode<Car>()->getPositionA().x + zoom * 200 - 325);
    };
    host->wait(2.5);
    ASSERT_TRUE(isGameStarting);
    EXPECT_NEAR(lead(), 45, 0.01f);
    ASSERT_TRUE(host->until([] { return !isGameStarting; }, 3));
    EXPECT_NEAR(lead(), 45, 0.01f);
    for (const float expected : {22.5f, 0.0f, 0.0f}) {
        // Counts frames and not seconds, as the lead shrinks by 45 / 360 = 0.125 a frame: 22.5
        // after 180, 0 after 360, and it must stay there.
        for (int frame = 0; frame < 180; ++frame) host->frame();
        EXPECT_NEAR(lead(), expected, 0.01f);
    }
}

class OnAutopilot : public Driving, public testing::WithParamInterface<ControlMethod> {
protected:
    /// Whether a new run gets that far. Its road depends on the seed alone, not on the runs before it.
    bool reaches(float metres, unsigned seed) {
        // Seeded before the run is set up, so that the road comes out the same whichever runs went
        // before.
        std::srand(seed);
        storeControlMethod(GetParam());
        leaveYard();
        Autopilot pilot;
        pilot.setMode(Autopilot::Mode::on);
        topSpeed = 0;
        host->until([&] {
            pilot.play();
            topSpeed = std::max(topSpeed, car().getSpeed());
            // Stops at a wreck too, so the distance has to be compared once more for the result.
            return gameEnd || distance_ > metres;
        });
        pilot.setMode(Autopilot::Mode::off);
        return distance_ > metres;
    }

    // A member, so that a test can still read the run's best speed after reaches has returned. It
    // starts from 0 in every run.
    float topSpeed = 0;
};

TEST_P(OnAutopilot, EveryCarBreaksTheGateGetsUpToSpeedAndPasses300Metres) {
    // Pins the size of the catalogue, so adding or removing a car means changing this number.
    ASSERT_EQ(carCatalogue().size(), 21);
    for (const CarTuning& tuning : carCatalogue()) {
        SCOPED_TRACE(tuning.key);
        choose(tuning.key);
        EXPECT_TRUE(reaches(300, 1));
        EXPECT_EQ(played("GateImpact_01"), 1);
        EXPECT_GE(topSpeed, tuning.cruiseSpeed + tuning.nitroBonus);
        // Pictures are found by key, so a new car needs frames named after it, ending in -body.png
        // and -wheel.png.
        EXPECT_TRUE(frames().contains(tuning.key + "-body.png") && frames().contains(tuning.key + "-wheel.png"));
    }
}

TEST_P(OnAutopilot, TheDefaultCarCrossesTheFirstBridgeOnMostSeeds) {
    int crossings = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        // The ground's texture tells that the car is in the land beyond the bridge. It is looked
        // at only when the distance was reached.
        if (reaches(1200, seed) && terrain().getGroundTexture() == textures().find("foreground-monument-valley.png")) {
            ++crossings;
        }
    }
    // One seed in five may fail, so a change to the road or the pilot need not keep each single
    // run alive.
    EXPECT_GE(crossings, 4);
}

INSTANTIATE_TEST_SUITE_P(Controls, OnAutopilot, testing::Values(ControlMethod::tap, ControlMethod::tilt),
                         [](const auto& test) { return test.param == ControlMethod::tap ? "tap" : "tilt"; });

}  // namespace
