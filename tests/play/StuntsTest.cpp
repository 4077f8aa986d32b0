/*
 * Checks how landings and flips are rewarded, first in the grade table alone and then by driving a
 * car on the test track. The driven tests set the nitro state, bring the car down at a chosen
 * angle with land() or pose(), and read the shared run state in the frame of the landing. That
 * frame already burns some nitro, which the expected amounts take off.
 */
#include <algorithm>

#include "Classes/play/LandingGrades.h"
#include "tests/play/RunTest.h"

namespace {

// The rows come in pairs that close in on each limit. A limit belongs to the better grade, so 4 is
// still perfect and 4.001 is epic, except at 20, which has no grade and is checked apart because
// the loop dereferences the result.
TEST(LandingGrades, ChangeExactlyAtTheirBoundaries) {
    const struct {
        float degrees;
        Stunt::Index stunt;
        float nitro;
        std::string_view effect;
    } cases[]{
        {0, Stunt::megaBoost, 90, "MegaBoost_01"},    {2, Stunt::megaBoost, 90, "MegaBoost_01"},
        {2.0001f, Stunt::perfect, 90, "car_perfect"}, {4, Stunt::perfect, 90, "car_perfect"},
        {4.001f, Stunt::epic, 70, "car_epic"},        {10, Stunt::epic, 70, "car_epic"},
        {10.001f, Stunt::great, 50, "car_great"},     {19.999f, Stunt::great, 50, "car_great"},
        {20.001f, Stunt::messy, 0, "crash_03"},       {35, Stunt::messy, 0, "crash_03"},
        {35.001f, Stunt::bad, 0, "crash_03"},         {40, Stunt::bad, 0, "crash_03"},
        {40.001f, Stunt::bad, 0, "crash_04"},         {60, Stunt::bad, 0, "crash_04"},
        {60.001f, Stunt::bad, 0, "crash_05"},         {180, Stunt::bad, 0, "crash_05"},
    };
    for (const auto& expected : cases) {
        const LandingGrade& grade = *landingGradeFor(expected.degrees);
        EXPECT_EQ(std::tie(grade.stunt, grade.nitro, grade.effect),
                  std::tie(expected.stunt, expected.nitro, expected.effect))
            << expected.degrees;
    }
    EXPECT_EQ(landingGradeFor(20), nullptr);
}

class Stunts : public RunTest {
protected:
    /// What the frame of the landing itself burns.
    static constexpr float kOneFrameOfNitro = 28.0f / 60;

    Stunts() { startOnTrack(); }
};

TEST_F(Stunts, ALandingIsGradedByItsAngleToTheGround) {
    const struct {
        std::string_view effect;
        float degrees;
        float nitro;
    } cases[]{{"MegaBoost_01", 0, 90}, {"car_perfect", -3, 90}, {"car_epic", 7, 70},
              {"car_great", -15, 50},  {"crash_03", 28, 0},     {"crash_04", 45, 0}};
    for (const auto& [effect, degrees, nitro] : cases) {
        SCOPED_TRACE(degrees);
        // Nitro still running from the previous landing would add its own bonus to this one.
        nosStarted = false;
        nosAmount = 0;
        land(1.6f, degrees);
        EXPECT_EQ(played(effect), 1);
        EXPECT_EQ(nosStarted, nitro > 0);
        // A perfect landing leaves 90 - 0.47 = 89.53; the clamp covers the grades that pay
        // nothing, where there is nitro neither to burn nor to owe.
        EXPECT_NEAR(nosAmount, std::max(0.0f, nitro - kOneFrameOfNitro), 0.01f);
    }
}

TEST_F(Stunts, AShortJumpIsGradedOnlyAfterADiveAndThenPaysLess) {
    land(0.5f, 7);
    EXPECT_FALSE(nosStarted);

    pose(4, 7, {kCruise, 6});
    host->wait(0.5);
    // Puts the car back at 4 metres with no vertical speed, so the swipe alone has to bring it
    // down within 0.3 seconds. The dive then pays 0.7 * 70 = 49, less the landing frame.
    pose(4, 7, {kCruise, 0});
    swipe({0, -60});
    ASSERT_TRUE(host->until([] { return isGrounded; }, 0.3));
    EXPECT_EQ(played("swipeDown"), 1);
    EXPECT_NEAR(nosAmount, 0.7f * 70 - kOneFrameOfNitro, 0.01f);
}

TEST_F(Stunts, ABoostLandingOnNitroPaysExtraUpToAFullTank) {
    nosStarted = true;
    nosAmount = 100;
    float before = 0;
    // Refills to 10 before every frame, which cancels what the flight burns. The first landing
    // thus gives 10 + 25 + 50 = 85 and the second 10 + 25 + 90 = 125, capped at 100, both less one
    // frame's burn.
    host->beforeFrame = [&] { before = nosAmount = 10; };
    land(1.6f, 15);
    EXPECT_NEAR(nosAmount, before + 25 + 50 - kOneFrameOfNitro, 0.01f);
    land(1.6f, 3);
    EXPECT_NEAR(nosAmount, 100 - kOneFrameOfNitro, 0.01f);
}

TEST_F(Stunts, AMegaBoostIsFasterThanPlainNitro) {
    const auto speedAfterLanding = [this](float degrees) {
        land(1.6f, degrees);
        host->wait(1);
        return car().getSpeed();
    };
    const float mega = speedAfterLanding(0);
    EXPECT_NEAR(mega, kCruise + 17, 0.6f);
    // The tolerance of 0.6 is far below the difference of 3 between the two boosts, so neither can
    // pass for the other.
    EXPECT_NEAR(speedAfterLanding(7), kCruise + 14, 0.6f);
}

TEST_F(Stunts, FlipsInOneJumpPayTenTwentyAndThirtyInEitherDirection) {
    for (const engine::Point button : {kLeftButton, kRightButton}) {
        land(0, 0);
        nosAmount = 0;
        // High and fast enough upwards for three turns in one jump with the button held. The
        // landing before it ends the previous jump, so the rewards start at 10 again for the
        // second button.
        pose(20, 0, {kCruise, 45});
        host->down(0, button);
        for (const int reward : {10, 20, 30}) {
            const int before = currentCoins;
            ASSERT_TRUE(host->until([&] { return currentCoins != before; }, 3));
            EXPECT_EQ(currentCoins - before, reward);
            // The coins come when the car is upside down, not when the turn is complete. The angle
            // reads half a turn at the third flip too, so it does not add up over turns.
            EXPECT_NEAR(std::abs(car().getAngle()), b2_pi, 0.2f);
            EXPECT_GT(nosAmount, 49);
        }
        EXPECT_EQ(button == kLeftButton ? nBackFlips : nFrontFlips, 3);
        host->up(0);
    }
}

}  // namespace
