/*
 * Checks the wheel from the finger to the saved prize: which moves count as a fling, which figure
 * is paid, and how prize and jackpot are shown. The expected figure is worked out from the
 * positions of the pointer and the wheel on the screen and compared with the change in the stored
 * balance, so picture and payout have to agree. Tests that need a certain prize use spinTo with an
 * angle in the middle of its segment; the others flick and accept what comes.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Classes/core/Art.h"
#include "Classes/core/Buttons.h"
#include "Classes/spin/SpinPopUps.h"
#include "engine/scene/Label.h"
#include "tests/spin/SpinFixture.h"

using namespace engine;
using namespace testing;

namespace {

// Marks the jackpot's place in the table; its worth is read from the settings, as it changes from
// spin to spin.
constexpr int kJackpot = 0;
/// What the wheel's picture says, clockwise from nine o'clock.
constexpr std::array kFigures{2500, 1000, 10000, 1500, 3500, kJackpot, 1000, 10000, 1500, 3500,
                              2500, 1000, 10000, 1500, 3500, 2500,     1000, 10000, 1500, 3500};
// The middle of segment 5, which reaches from 82.5 to 100.5 degrees.
constexpr float kJackpotAngle = 91.5f;

class WheelTest : public SpinFixture {
protected:
    /// The figure that a player sees at the pointer's tip.
    static int figureUnderPointer() {
        const Point tip = spritesShowing("arrow_ds.png").at(0)->toParent().apply({77, 20}) - kAxle;
        // Negating x measures the angle clockwise from nine o'clock, as the table does. Taking off
        // the rotation turns it into an angle on the wheel itself.
        const float onWheel = std::atan2(tip.y, -tip.x) * kDegreesPerRadian - wheel().rotation();
        // Segment n covers 18n - 7.5 up to 18n + 10.5 degrees. An angle of 37.5 gives 45 / 18 =
        // 2.5, so segment 2, which is 10000.
        const auto segment = static_cast<int>(std::floor((onWheel + 7.5f) / 18));
        // The rotation can be many turns either way, and % keeps the sign: segment -3 becomes 17.
        return kFigures.at((segment % 20 + 20) % 20);
    }

    /// Runs the spin, which must pay the figure that is under the pointer once all is still.
    void expectPaidAsShown(const std::function<void()>& spin) {
        // Both amounts are read before the spin, because a jackpot win pays the old jackpot and
        // then resets it. `spin` has to return only after the payout.
        const int balance = storedInt(stored::totalCoins);
        const int jackpot = storedInt(stored::jackPot);
        spin();
        host->wait(0.1);
        const bool wonJackpot = figureUnderPointer() == kJackpot;
        EXPECT_EQ(storedInt(stored::totalCoins) - balance, wonJackpot ? jackpot : figureUnderPointer());
        EXPECT_EQ(storedInt(stored::jackPot), wonJackpot ? 25000 : jackpot + 5000);
        collectPrize();
    }

    static int confettiInTheAir() {
        // Pieces that have dropped below the bottom edge still exist for a while, so only those
        // above it count.
        return static_cast<int>(
            std::ranges::count_if(spritesShowing("confetti"), [](Sprite* piece) { return piece->position().y > 0; }));
    }
};

TEST_F(WheelTest, AFlingEitherWaySpendsOneSpinTheFreeOneFirst) {
    openWheelWith(1, 4);
    // The first fling uses the free spin and leaves 4 bought ones, the fifth leaves none. 11
    // degrees is just enough for a fling; OnlyAFlingSpins shows that 9.9 is not.
    for (int boughtLeft = 4; const float angle : {20.f, -20.f, 90.f, -90.f, 11.f}) {
        SCOPED_TRACE(angle);
        expectPaidAsShown([&] {
            flick(angle);
            const float launchedAt = wheel().rotation();
            host->wait(1);
            // The product is positive only if the wheel coasts the way it was flung.
            EXPECT_GT((wheel().rotation() - launchedAt) * angle, 0);
            waitForPayout();
        });
        EXPECT_EQ(storedInt(stored::spinsLeft), 0);
        EXPECT_EQ(storedInt(stored::boughtSpins), boughtLeft);
        EXPECT_EQ(visibleLabels(),
                  fmt::format("{}|{}|{}|", boughtLeft, storedInt(stored::jackPot), storedInt(stored::totalCoins)));
        --boughtLeft;
    }
}

TEST_F(WheelTest, EverySegmentPaysItsFigureRightUpToItsEdges) {
    openWheelWith(0, 20);
    for (int segment = 0; segment < 20; ++segment) {
        SCOPED_TRACE(segment);
        // Each stop is 0.1 degrees inside an edge: the lower one for even segments, the upper one
        // for odd ones. The border between segments 1 and 2 is thus tried from both sides, at 28.4
        // and 28.6 degrees.
        const float edge = segment % 2 == 0 ? -7.4f : 10.4f;
        expectPaidAsShown([&] { spinTo(18 * static_cast<float>(segment) + edge); });
        EXPECT_EQ(figureUnderPointer(), kFigures.at(segment));
    }
}

TEST_F(WheelTest, OnlyAFlingSpins) {
    openWheelWith(1, 0);
    host->tap(rim(0));
    EXPECT_THAT(spritesShowing("handArrow"), SizeIs(1));
    flick(9.9f);
    EXPECT_THAT(spritesShowing("handArrow"), IsEmpty());
    // A slow drag turns the wheel as far as the finger goes, and no further.
    drag(rim(0), rim(90), 30);

    // A finger that stops before it lifts takes its fling back.
    host->down(0, rim(0));
    host->move(0, rim(90));
    // One frame without movement is what takes the fling back; lifting right after the move would
    // launch the wheel, as in flick.
    host->frame();
    host->up(0);

    // Ten seconds are enough for a wrongly started coast to show up in the angle and the labels.
    host->wait(10);
    EXPECT_NEAR(std::remainder(wheel().rotation(), 360), 9.9 + 90 + 90 - 360, 0.01);
    EXPECT_EQ(visibleLabels(), "1|25000|7000|");
    EXPECT_EQ(screenName(), "DailySpin");
}

TEST_F(WheelTest, AWheelHeldWhenTheGameIsInterruptedIsLetGo) {
    openWheelWith(1, 0);
    host->down(0, rim(0));
    host->move(0, rim(90));
    host->enterBackground();
    host->enterForeground();

    // The finger never lifted before the interruption. A wheel that still held on to it would turn
    // with this drag.
    drag({100, 300}, {100, 60}, 2);
    host->wait(10);
    EXPECT_NEAR(std::remainder(wheel().rotation(), 360), 90, 0.01);
    EXPECT_EQ(visibleLabels(), "1|25000|7000|");
}

TEST_F(WheelTest, ACoastingWheelIgnoresFingersAndLeavingItCostsNothing) {
    openWheelWith(1, 0);
    flick(90);
    for (const char* button : {"get_spins.png", "addCoins.png", "arrow_back_menu.png"}) press(button);
    host->down(0, rim(0));
    const float grabbedAt = wheel().rotation();
    host->frame();
    EXPECT_GT(wheel().rotation(), grabbedAt + 10);
    EXPECT_GT(played("spin_single1") + played("spin_single2"), 3);

    host->back();
    // Long enough for the wheel to have stopped, had the page stayed open: no late payout may
    // follow.
    host->wait(10);
    EXPECT_EQ(screenName(), "MainMenu");
    EXPECT_EQ(storedInt(stored::spinsLeft), 1);
    EXPECT_EQ(storedInt(stored::totalCoins), kStartingCoins);
}

TEST_F(WheelTest, ThePrizePulsesAroundTheSizeItIsShownAtWithTheHdArt) {
    options.width = 960;
    options.height = 640;
    // The fixture has already launched with the normal art, so the new size needs a second launch.
    launch();
    ASSERT_EQ(contentScale(), 2);
    openWheelWith(1, 0);
    spinTo(37.5f);
    const auto labels = findAll<Label>();
    const auto prize = std::ranges::find_if(labels, [](const Label* label) {
        return label->parent() == findNode<YouWonPanel>() && label->text() == "10000";
    });
    ASSERT_NE(prize, labels.end());

    float smallest = std::numeric_limits<float>::max();
    float largest = 0;
    // One second is sampled frame by frame. The frames need not hit the extremes exactly, hence
    // the tolerance around 1.6 and 2.4.
    for (int frame = 0; frame < 60; ++frame) {
        host->wait(1.f / 60);
        smallest = std::min(smallest, (*prize)->scaleX());
        largest = std::max(largest, (*prize)->scaleX());
    }
    EXPECT_NEAR(smallest, 0.8f * contentScale(), 0.05f);
    EXPECT_NEAR(largest, 1.2f * contentScale(), 0.05f);
}

TEST_F(WheelTest, APrizeIsSavedAtOnceAndShownUnderChasingLights) {
    openWheelWith(1, 0);
    spinTo(37.5f);
    // The jackpot grew by 5000 and the balance by 10000; the last label is the prize on the panel.
    EXPECT_EQ(visibleLabels(), "0|30000|17000|10000|");

    std::vector<SpriteWSel*> lights = findAll<SpriteWSel>();
    std::erase_if(lights, [](SpriteWSel* light) { return light->parent() != findNode<YouWonPanel>() || !light->z(); });
    ASSERT_THAT(lights, SizeIs(42));
    // Half a step of 0.1 seconds, so that each look below falls between two changes of the lights.
    host->wait(0.05);
    for (const int phase : {2, 0, 1}) {
        host->wait(0.1);
        for (int i = 0; i < 42; ++i) EXPECT_EQ(lights[i]->isSelected, i % 3 == phase) << i;
    }
    // Both buttons lie under the panel, which has to keep the taps from them.
    press("get_spins.png");
    press("arrow_back_menu.png");
    EXPECT_EQ(screenName(), "YouWonPanel");
    EXPECT_EQ(played("coin_magic_03"), 5);

    killAndLaunch();
    openPage(pageDailySpin);
    EXPECT_EQ(visibleLabels(), "0|30000|17000|");
}

TEST_F(WheelTest, APrizeAndTheJackpotStopAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // With 5 to spare, both the prize of 10000 and the jackpot's 5000 would overflow. The balance
    // still changes by 5, which waitForPayout needs.
    settings().setInt(stored::totalCoins, kLargest - 5);
    settings().setInt(stored::jackPot, kLargest - 5);
    openWheelWith(1, 0);
    spinTo(37.5f);
    // Read as 64 bits, so that a stored value beyond the int range would be noticed.
    EXPECT_EQ(settings().getInt64(stored::totalCoins), kLargest);
    EXPECT_EQ(settings().getInt64(stored::jackPot), kLargest);
}

TEST_F(WheelTest, TheJackpotIsPaidAtTheStopAndAnnouncedAfterTheConfetti) {
    settings().setInt(stored::jackPot, 40000);
    openWheelWith(1, 0);
    spinTo(kJackpotAngle);
    EXPECT_EQ(played("BigWin_01"), 1);
    host->wait(0.5);
    EXPECT_EQ(confettiInTheAir(), 100);
    press("get_spins.png");
    // With the waits of 0.5 and 0.25 this makes 2.9 seconds. The balance already holds the win
    // while the label still shows the old jackpot; the panel follows at about three seconds.
    host->wait(2.15);
    EXPECT_GT(confettiInTheAir(), 300);
    EXPECT_EQ(visibleLabels(), "0|40000|47000|");

    host->wait(0.15);
    EXPECT_EQ(visibleLabels(), "0|25000|47000|40000|");
    collectPrize();
    host->wait(8);
    EXPECT_EQ(confettiInTheAir(), 0);
}

TEST_F(WheelTest, AKillDuringTheJackpotShowKeepsTheWinningsAndResetsTheJackpot) {
    settings().setInt(stored::jackPot, 40000);
    openWheelWith(1, 0);
    spinTo(kJackpotAngle);
    killAndLaunch();
    openPage(pageDailySpin);
    EXPECT_EQ(visibleLabels(), "0|25000|47000|");
}

}  // namespace
