/*
 * Tests how the mouse and keyboard of the desktop build become the touches the game understands.
 * Window pixels are first mapped to game points, leaving out the bars beside the picture. Pointers
 * then gathers mouse moves until its update, while KeyboardHands turns held keys into touches
 * according to the phase of the run. Some tests read the touches as text from a recording layer;
 * others drive a real run and look at sounds, screens and the car's spin.
 */
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/Car.h"
#include "desktop/KeyboardHands.h"
#include "desktop/Letterbox.h"
#include "desktop/Pointers.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

struct TouchRecorder : Layer {
    void touchesBegan(Touches touches) override { record("down", touches); }
    void touchesMoved(Touches touches) override { record("move", touches); }
    void touchesEnded(Touches touches) override { record("up", touches); }

    void record(std::string_view event, Touches touches) {
        // Whole coordinates print without decimals, so a press at (10, 10) adds "down 10,10|".
        for (const Touch* touch : touches)
            events += fmt::format("{} {},{}|", event, touch->location.x, touch->location.y);
    }

    std::string events;
};

class ControlsTest : public GameTest {
protected:
    TouchRecorder& recordTouches() {
        TouchRecorder& recorder = *director().runningScene()->add(make<TouchRecorder>());
        recorder.setTouchEnabled(true);
        return recorder;
    }

    void connectKeys() {
        // The hands need an update in each frame, before the game looks at its touches, and must
        // know the current phase.
        host->beforeFrame = [this] { hands.update(GameApp::runPhase()); };
    }

    void driveOut(bool tutorialRun = false) {
        startRun(tutorialRun);
        connectKeys();
        // The tests that follow jump first, so the car has to be on the ground and under the
        // player's control.
        ASSERT_TRUE(host->until([] { return GameApp::runPhase() == RunPhase::driving && isGrounded; }));
    }

    /// Down and up again within one frame.
    void strike(Gesture gesture) {
        // No update happens between the two calls, so the hands have to remember a stroke that is
        // already over.
        hands.press(gesture);
        hands.release(gesture);
        host->frame();
    }

    KeyboardHands hands;
};

TEST_F(ControlsTest, PixelsMapToPointsBetweenTheBars) {
    // A 1280x640 window shows the 480x320 picture at twice its size, 960 wide, with bars of 160 at
    // the sides. Pixels count down from the top and points up from the bottom, so the top left
    // corner is (0, 320).
    EXPECT_THAT(gamePointAt({160, 0}, {1280, 640}), IsNear({0, 320}));
    EXPECT_THAT(gamePointAt({1120, 640}, {1280, 640}), IsNear({480, 0}));
    // At 480x600 the scale is 1, with bars of 140 above and below. Pixel row 440 is 300 below the
    // picture's top, which is 20 above its bottom.
    EXPECT_THAT(gamePointAt({120, 440}, {480, 600}), IsNear({120, 20}));
}

TEST_F(ControlsTest, AFastMouseMakesOneMoveAFrameAndAPressInABarMakesNothing) {
    startEngine();
    const TouchRecorder& recorder = recordTouches();
    Pointers pointers;
    // Begins in a bar, so neither its move into the picture nor its release may make a touch.
    pointers.press({0, 1}, {-5, 10});
    pointers.move({0, 1}, {5, 10});
    pointers.press({0, 2}, {10, 10});
    for (int x = 11; x <= 20; ++x) pointers.move({0, 2}, {static_cast<float>(x), 10});
    pointers.update();
    // With no new movement, a second update adds nothing.
    pointers.update();
    // No update follows this move, yet it must be delivered before the release, or the touch would
    // end in the wrong place.
    pointers.move({0, 2}, {30, 10});
    pointers.release({0, 2});
    pointers.release({0, 1});
    EXPECT_EQ(recorder.events, "down 10,10|move 20,10|move 30,10|up 30,10|");
}

TEST_F(ControlsTest, ASlowMouseScrollsAListAndBuysNothing) {
    launch();
    settings().setBool(stored::notFirstTime, true);
    openPage(pagePowerUps);
    const Sprite* item = spritesShowing("nitro").at(0);
    const Point start = centreInWindow(*item);

    Pointers pointers;
    pointers.press({0, 1}, {250, 90});
    // Sixty steps of one point, each in a frame of its own. The list must follow all 60, although
    // no single step looks like a drag.
    for (int x = 249; x >= 190; --x) {
        pointers.move({0, 1}, {static_cast<float>(x), 90});
        pointers.update();
        host->frame();
    }
    EXPECT_THAT(centreInWindow(*item), IsNear(start - Point{60, 0}));
    pointers.release({0, 1});
    host->wait(1);
    // Still the coins of a first launch: letting go after a slow scroll must not count as a tap on
    // an item.
    EXPECT_EQ(settings().getInt(stored::totalCoins), 7000);
}

TEST_F(ControlsTest, KeysTouchNothingInTheMenus) {
    openPage(pageMainMenu);
    connectKeys();
    const TouchRecorder& recorder = recordTouches();
    for (const Gesture gesture : {Gesture::leanBack, Gesture::leanForward, Gesture::jump, Gesture::pause})
        strike(gesture);
    EXPECT_EQ(recorder.events, "");
}

TEST_F(ControlsTest, TheBriefestStrokesJumpDiveWipeAndPause) {
    driveOut();
    strike(Gesture::jump);
    host->wait(0.3);
    EXPECT_EQ(played("jump"), 1);
    strike(Gesture::dive);
    host->wait(0.1);
    EXPECT_EQ(played("swipeDown"), 1);
    strike(Gesture::wipe);
    host->wait(0.1);
    EXPECT_EQ(played("wiper"), 1);

    strike(Gesture::pause);
    // Only the pause key may end the pause; a jump must leave the menu standing.
    strike(Gesture::jump);
    host->wait(0.5);
    EXPECT_EQ(screenName(), "PauseMenu");
    strike(Gesture::pause);
    host->wait(0.5);
    EXPECT_EQ(screenName(), "GameLayer");
}

TEST_F(ControlsTest, LeaningTurnsTheCarTheSameWayUnderBothControlMethods) {
    for (const ControlMethod method : {ControlMethod::tap, ControlMethod::tilt}) {
        for (const Gesture lean : {Gesture::leanBack, Gesture::leanForward}) {
            // Each of the four combinations gets a fresh game, and the control method is stored
            // before its run starts.
            launch();
            storeControlMethod(method);
            driveOut();
            strike(Gesture::jump);
            host->wait(0.15);
            hands.press(lean);
            host->wait(0.3);
            const float spin = findNode<Car>()->getAngularSpeed();
            // Leaning back must give a positive spin and leaning forward a negative one; flipping
            // the sign lets one limit serve both.
            EXPECT_GT(lean == Gesture::leanBack ? spin : -spin, 2) << static_cast<int>(method);
            // The hands outlast the launch, so a key still held would lean the car in the next
            // round.
            hands.letGo();
        }
    }
}

TEST_F(ControlsTest, AKeyHeldThroughAPauseTakesHoldAgain) {
    startEngine();
    TouchRecorder& recorder = recordTouches();
    hands.press(Gesture::leanBack);
    hands.update(RunPhase::driving);
    hands.update(RunPhase::paused);
    // The pause lifts the touch although the key is still down, so the game is not left with a
    // finger on it.
    EXPECT_EQ(recorder.events, "down 40,40|up 40,40|");
    // No new press was made; the held key alone puts the touch back in the same place.
    hands.update(RunPhase::driving);
    EXPECT_EQ(recorder.events, "down 40,40|up 40,40|down 40,40|");
}

TEST_F(ControlsTest, AKeyClosesATutorialPanel) {
    driveOut(true);
    ASSERT_TRUE(host->until([] { return screenName() == "TutorialPanel"; }));
    // In a run this key would jump, but here any tap it makes has to reach the panel and send the
    // player back to the game.
    strike(Gesture::jump);
    host->wait(0.5);
    EXPECT_EQ(screenName(), "GameLayer");
}

}  // namespace
