/*
 * Checks how buttons, tilt and swipes act on the car, and how the tutorial's panels follow one
 * another. Steering is measured in the air: a test sets an input, spinAfter lifts the car and lets
 * time pass, and the angular speed shows what the input did. Touches are told apart by finger
 * number, so a move or release has to use the number given to down. Inputs last from one
 * measurement to the next until they are changed.
 */
#include "tests/play/RunTest.h"

using namespace engine;

namespace {

class Controls : public RunTest {
protected:
    /// How fast the car turns after a while in the air.
    float spinAfter(double seconds) {
        // High enough that the car does not land during the waits used here, as the ground would
        // disturb the spin.
        pose(100, 0, {kCruise, 0});
        host->wait(seconds);
        return car().getAngularSpeed();
    }
};

TEST_F(Controls, TheHoldButtonsTurnTheCarAndCancelEachOther) {
    startOnTrack();
    host->down(0, kLeftButton);
    EXPECT_NEAR(spinAfter(1.5), 5.3f, 0.3f);
    host->down(1, kRightButton);
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);
    host->up(0);
    EXPECT_NEAR(spinAfter(1.5), -5.3f, 0.3f);
    // Full tilt while the buttons are in charge. Once the last finger is up the spin must die
    // away, so tilt has no say.
    host->tilt(1);
    host->up(1);
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);
}

TEST_F(Controls, TiltTurnsTheCarUpToItsCapAndTheButtonsDoNot) {
    storeControlMethod(ControlMethod::tilt);
    startOnTrack();
    // This finger stays down for the whole test, so the later figures also show that it adds
    // nothing to the tilt.
    host->down(0, kLeftButton);
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);
    host->tilt(-0.2);
    EXPECT_NEAR(spinAfter(1.5), 1.9f, 0.1f);
    // The sign is turned round: a tilt of -0.2 gives +0.2 x 50 / 0.7, about 14.3.
    EXPECT_NEAR(tilting, 0.2f * 50 / 0.7f, 0.001f);
    host->tilt(1);
    // Five times the earlier tilt would give about 9.5 if the spin grew in step. The cap holds it
    // near 4.7.
    EXPECT_NEAR(spinAfter(1.5), -4.7f, 0.2f);
}

TEST_F(Controls, AFingerThatLeavesItsButtonSwipesInsteadOfHolding) {
    startOnTrack();
    host->down(0, kLeftButton);
    // 50 points to the right still counts as on the button and 51 does not. Crossing that edge
    // ends the hold and lets the move count as a swipe, heard as the wiper.
    host->move(0, kLeftButton + Point{50, 0});
    EXPECT_GT(spinAfter(0.5), 2);
    EXPECT_EQ(played("wiper"), 0);
    host->move(0, kLeftButton + Point{51, 0});
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);
    EXPECT_EQ(played("wiper"), 1);
}

TEST_F(Controls, AHoldLetGoDuringThePauseOrCancelledIsReleased) {
    startOnTrack();
    host->down(1, kLeftButton);
    host->wait(0.1);
    host->tap(kPauseButton);
    ASSERT_EQ(screenName(), "PauseMenu");
    const std::pair frozen{Time_, distance_};
    // The finger goes up while the menu is showing. If the release were missed, the car would
    // still be turning after the game resumes.
    host->up(1);
    host->wait(1);
    EXPECT_EQ(std::pair(Time_, distance_), frozen);
    press("play_nselected");
    ASSERT_FALSE(isPaused);
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);

    host->down(1, kRightButton);
    host->wait(0.1);
    // No release follows this hold, so going to the background must end it.
    host->enterBackground();
    host->enterForeground();
    EXPECT_NEAR(spinAfter(0.5), 0, 0.1f);
}

TEST_F(Controls, TouchesInTheYardAreIgnored) {
    // startRun leaves the car in the yard, where neither the pause button nor a swipe may work
    // yet.
    startRun();
    host->tap(kPauseButton);
    swipe({0, 60});
    EXPECT_FALSE(isPaused);
    EXPECT_FALSE(swipeUp);
}

using Tutorial = Controls;

TEST_F(Tutorial, OverduePanelsComeOneAtATimeAndTheLastEndsTheTutorial) {
    storeControlMethod(ControlMethod::tap);
    leaveYard(true);
    EXPECT_GT(nosAmount, 200);
    // Puts the car past the points of all the panels at once. They must still come singly, in
    // order, each after a tap on the one before.
    distance_ = 761;
    for (const char* picture : {"button", "nitro", "jump", "kicker", "drop", "wiper", "welldone"}) {
        // The stored flag may already be off when the last panel shows, but not earlier. Making a
        // std::string compares the text and not the pointers.
        EXPECT_TRUE(settings().getBool(stored::tutorialsActive) || picture == std::string{"welldone"});
        host->wait(0.1);
        EXPECT_EQ(spritesShowing("tutorial_").size(), 1);
        EXPECT_EQ(spritesShowing(std::string{"tutorial_"} + picture).size(), 1) << picture;
        host->tap({240, 160});
    }
    EXPECT_EQ(screenName(), "GameLayer");
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(settings().getBool(stored::tutorialsActive));
}

TEST_F(Tutorial, ACrashStartsItAgainFromTheFirstPanel) {
    leaveYard(true);
    // The second round does not leave the yard by itself. The crash that ends the first round has
    // to bring the run back to the same panel near 70.5 metres.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(host->until([] { return isPaused; }, 15));
        EXPECT_NEAR(distance_, 70.5f, 1);
        EXPECT_EQ(spritesShowing("tutorial_tilt").size(), 1);
        host->tap({240, 160});
        carDestroyContact = true;
    }
    // A restart must replace the running screen and not pile another on top.
    EXPECT_EQ(director().stackDepth(), 1);
}

}  // namespace
