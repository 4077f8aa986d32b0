/*
 * Tests what the overlay shows and sounds in answer to the run state. start() begins a run and
 * freezes the game layer with all below it, while the HUD keeps running, so values written by a
 * test stay put until it changes them. Tests then write the shared variables, let time pass and
 * look at sprites, labels and the sound log. Waits come in pairs around the moment of a change, so
 * a change of timing in the HUD shows up here.
 */
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/run/HudLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A run whose car stands still, so that the test alone moves the run state.
class Hud : public GameTest {
protected:
    void SetUp() override { launch(); }

    // Accessories are stored first because the run is built from the settings. The state is
    // written after the freeze, so the game layer cannot overwrite it, and `hud` is looked up
    // again because a second start() makes a new run.
    void start(std::initializer_list<std::string_view> accessories = {}) {
        for (const auto key : accessories) settings().setBool(stored::isTurnedOn(key), true);
        startRun();
        FullLayer::pauseSchedulerAndActionsRecursive(findNode<GameLayer>());
        isGameStarting = false;
        isGrounded = true;
        nosStarted = false;
        hud = findNode<HudLayer>();
    }

    void spray(int times) {
        for (int i = 0; i < times; ++i) hud->sprayBlood({200, 100});
        host->wait(0.3);
    }

    static std::size_t splats() { return spritesShowing("splat_").size(); }
    static bool inSight(std::string_view frame) {
        const auto sprites = spritesShowing(frame);
        // Stamps and gauges can wait above the screen's top edge at 320 points, so existing is not
        // the same as being seen.
        return !sprites.empty() && sprites.front()->position().y < 320;
    }

    HudLayer* hud = nullptr;
};

TEST_F(Hud, HoldsSixSplatsWhichASwipeClearsAndTimeFades) {
    start();
    spray(9);
    EXPECT_EQ(splats(), 6u);

    drag({160, 200}, {300, 200}, 4);
    host->wait(2.1);
    EXPECT_EQ(splats(), 0u);
    EXPECT_EQ(played("wiper"), 1);

    spray(9);
    // Together with the 0.3 seconds in spray() this makes 7.8, when all six must remain; at 8.1
    // they must be gone.
    host->wait(7.5);
    EXPECT_EQ(splats(), 6u);
    host->wait(0.3);
    EXPECT_EQ(splats(), 0u);
}

TEST_F(Hud, TheAutomaticWiperStartsAtTheSixthSplat) {
    start({accessory::autoWiper});
    spray(5);
    EXPECT_EQ(played("wiper"), 0);
    spray(1);
    host->wait(2);
    EXPECT_EQ(played("wiper"), 1);
    EXPECT_EQ(splats(), 0u);
}

TEST_F(Hud, TheDiceHangFromTheirRopesAndSwingOnALanding) {
    constexpr Point kHook{224, 320};
    constexpr float kRope = 71.6f;
    start({accessory::fluffyDice, accessory::hulaGirl});
    // Time for the dice to come to rest. From the hook the expected place is 24 across and 67.4
    // down, which is 71.5 away and so just within the rope's 71.6.
    host->wait(20);
    const Sprite* die = spritesShowing("dice_1.png").at(0);
    const Sprite* dress = spritesShowing("hula_dress.png").at(0);
    EXPECT_THAT(die->position(), IsNear({200, 252.6f}, 3)) << "side by side, as low as the rope lets them";

    const Point atRest = die->position();
    float farthest = 0;
    float widestSwing = 0;
    // Sets the flags that a landing would, since the frozen game layer cannot land.
    stuntsArray[Stunt::perfect] = stuntsArray[Stunt::megaBoost] = true;
    for (int frame = 0; frame < 120; ++frame) {
        host->frame();
        farthest = std::max(farthest, (die->position() - atRest).length());
        widestSwing = std::max(widestSwing, std::abs(dress->rotation()));
        // Checked in every frame, because a rope that overstretches in mid-swing could look right
        // again at the end.
        ASSERT_LT((die->position() - kHook).length(), kRope + 2);
    }
    EXPECT_GT(farthest, 20);
    EXPECT_GT(widestSwing, 15);
}

TEST_F(Hud, TheJumpScareStrikesOnceARun) {
    start({accessory::scareMe});
    // The moment is random, hence the long limit. Two further minutes then give a second strike
    // the chance to show itself.
    ASSERT_TRUE(host->until([] { return !spritesShowing("zombie_head").empty(); }, 300));
    host->wait(120);
    EXPECT_TRUE(spritesShowing("zombie_head").empty());
    EXPECT_EQ(played("zombie_scream"), 1);
}

TEST_F(Hud, StampsWaitTheirTurn) {
    start();
    // Both are raised before the same frame, so the HUD has to hold one back: the boost shows at
    // 1.1 seconds and the messy landing at 1.4.
    megaBoostStarted = stuntsArray[Stunt::messy] = true;
    host->wait(1.1);
    EXPECT_TRUE(inSight("mega_boost.png"));
    EXPECT_FALSE(inSight("messy_landing.png"));
    host->wait(0.3);
    EXPECT_FALSE(inSight("mega_boost.png"));
    EXPECT_TRUE(inSight("messy_landing.png"));
}

TEST_F(Hud, TheNitroGaugeIsInFrontUntilTheCarIsDownWithoutNitro) {
    start();
    nosStarted = true;
    host->wait(0.7);
    EXPECT_TRUE(inSight("hud-nitro-large.png"));
    EXPECT_FALSE(inSight("hud_fuel_large.png"));

    // Nitro is out but the car is in the air, so the gauge has to stay; touching down is what
    // sends it away.
    nosStarted = isGrounded = false;
    host->wait(1);
    EXPECT_TRUE(inSight("hud-nitro-large.png"));
    isGrounded = true;
    host->wait(0.7);
    EXPECT_FALSE(inSight("hud-nitro-large.png"));
    EXPECT_TRUE(inSight("hud_fuel_large.png"));
}

TEST_F(Hud, LowFuelSoundsTheAlarmExceptUnderNitro) {
    start();
    carLife = 29;
    host->wait(2.2);
    EXPECT_EQ(played("alarm"), 3);
    // The fuel is still low, so an unchanged count can come from the nitro alone.
    nosStarted = true;
    host->wait(2);
    EXPECT_EQ(played("alarm"), 3);
}

TEST_F(Hud, TheZapperCountsDownForNineSeconds) {
    start();
    zapperIsActive = true;
    host->wait(0.5);
    EXPECT_THAT(visibleLabels(), HasSubstr("|9|"));
    // Brings the total to 8.9 seconds with the zapper still on; the next wait passes 9.
    host->wait(8.4);
    EXPECT_TRUE(zapperIsActive);
    host->wait(0.3);
    EXPECT_FALSE(zapperIsActive);
    EXPECT_THAT(visibleLabels(), Not(HasSubstr("|1|")));
}

TEST_F(Hud, PassingAStoredBestIsStampedOnceButACarsFirstRunIsNot) {
    start();
    distance_ = 50;
    host->wait(1);
    EXPECT_EQ(played("NewRecord_01"), 0);

    settings().setInt(stored::highDistance("ragingbull"), 100);
    start();
    // Still 100 in whole metres, which equals the best and does not beat it. 123.9 does, and is
    // shown as 123.
    distance_ = 100.9f;
    host->wait(0.2);
    EXPECT_EQ(played("NewRecord_01"), 0);
    distance_ = 123.9f;
    host->wait(3);
    EXPECT_EQ(played("NewRecord_01"), 1);
    EXPECT_EQ(visibleLabels(), "BEST 123M|123M|");
}

TEST_F(Hud, TheBridgeWarningPulsesForAboutFourSeconds) {
    start();
    EXPECT_FALSE(inSight("warning.png"));
    notifications().post(notice::warningPoint);
    // The pulse must be at full strength at 4 seconds and invisible at 4.3.
    host->wait(4);
    const Sprite* sign = spritesShowing("warning.png").at(0);
    EXPECT_EQ(sign->opacity(), 255);
    EXPECT_EQ(played("warning"), 1);
    host->wait(0.3);
    EXPECT_EQ(sign->opacity(), 0);
}

TEST_F(Hud, TheControlPicturesLeaveAfterNineteenSecondsAndNeverShowForTilting) {
    start();
    host->wait(18.5);
    EXPECT_EQ(spritesShowing("left_button.png").size(), 2u);
    host->wait(0.6);
    EXPECT_FALSE(inSight("left_button.png"));

    storeControlMethod(ControlMethod::tilt);
    start();
    EXPECT_FALSE(inSight("left_button.png"));
}

TEST_F(Hud, AirTimeAboveASecondIsShownOnlyWithHdArt) {
    start();
    newAirTime = 1.5f;
    host->wait(0.3);
    EXPECT_THAT(visibleLabels(), Not(HasSubstr("1.50")));

    // One pixel above the standard height is enough to choose the HD art. The choice is made at
    // launch, so the game is launched again.
    options.height = 321;
    launch();
    start();
    for (const auto& [seconds, text] : {std::pair{1.5f, "|1.50|"}, {2.25f, "|2.25|"}}) {
        newAirTime = seconds;
        host->wait(0.3);
        EXPECT_THAT(visibleLabels(), HasSubstr(text));
    }
    newAirTime = 0;
    host->wait(0.3);
    EXPECT_THAT(visibleLabels(), Not(HasSubstr("2.25")));
}

}  // namespace
