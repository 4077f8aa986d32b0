/*
 * Tests when the free spin comes back, what the reminders say and what a player without spins
 * sees. The tests open the wheel's page with known numbers of spins, move the host's calendar
 * relative to the stored time of the last spin, and read the outcome from labels, pending
 * reminders and settings. A spin runs through flick, payout and prize panel in that order, which
 * leaves the page free for the next step.
 */
#include <algorithm>
#include <set>

#include "engine/base/Environment.h"
#include "tests/spin/SpinFixture.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kFreeSpinText = "Congratulations! Claim your daily free spin now!";

class SpinBankTest : public SpinFixture {
protected:
    // Puts the calendar `seconds` after the stored last spin, wherever it stood before; a negative
    // value lies before that spin.
    void lastSpunAgo(int seconds) {
        host->advanceCalendar(settings().getInt64(stored::lastDailySpin) + seconds - calendarTime());
    }

    /// Runs frames without letting the calendar move on.
    void stayAt(int secondsAfterSpin) {
        // The calendar is set again before each frame, because it would otherwise run on while the
        // host waits.
        host->beforeFrame = [=, this] { lastSpunAgo(secondsAfterSpin); };
        host->wait(2);
        host->beforeFrame = {};
    }

    /// The different texts of the reminders, which must be one a day for ten days.
    std::set<std::string> reminderTexts() {
        EXPECT_THAT(reminders(), SizeIs(10));
        std::set<std::string> texts;
        for (int day = 1; const auto& [id, reminder] : reminders()) {
            EXPECT_EQ(id, day);
            // The day goes up only here, after the id was compared with it: entry 1 is due after
            // 86400 seconds, entry 2 after 172800.
            EXPECT_EQ(reminder.delaySeconds, day++ * kDay);
            texts.insert(reminder.message);
        }
        return texts;
    }

    void spin() {
        flick(15);
        waitForPayout();
        collectPrize();
    }

    void toggleReminders() {
        openPage(pageSettings);
        const auto boxes = spritesShowing("check_box");
        host->tap(
            centreInWindow(**std::ranges::max_element(boxes, {}, [](Sprite* box) { return centreInWindow(*box).x; })));
    }
};

TEST_F(SpinBankTest, TheFreeSpinIsBackOnAVisitAfterExactlyADayEvenBeyond2038) {
    host->advanceCalendar(3'000'000'000);
    openWheelWith(1, 3);
    spin();
    EXPECT_GT(settings().getInt64(stored::lastDailySpin), 4'000'000'000);

    // One of the 1 + 3 spins is spent, which leaves 3. A calendar five days back or a second short
    // of a day adds none; the full day makes it 4.
    for (const int seconds : {-5 * kDay, kDay - 1, kDay}) {
        openPage(pageMainMenu);
        stayAt(seconds);
        press("dailyPrises_main.png");
        EXPECT_THAT(visibleLabels(), StartsWith(seconds == kDay ? "4|" : "3|")) << seconds;
    }
    EXPECT_THAT(reminderTexts(), ElementsAre(kFreeSpinText));
    killAndLaunch();
    EXPECT_EQ(storedInt(stored::spinsLeft), 1);
}

TEST_F(SpinBankTest, TheFreeSpinReturnsToAnOpenPageAfterExactlyADay) {
    openWheelWith(0, 3);
    stayAt(kDay - 1);
    EXPECT_THAT(visibleLabels(), StartsWith("3|"));
    stayAt(kDay);
    EXPECT_THAT(visibleLabels(), StartsWith("4|"));
    EXPECT_THAT(reminders(), IsEmpty());
    killAndLaunch();
    EXPECT_EQ(storedInt(stored::spinsLeft), 1);
}

TEST_F(SpinBankTest, EverySpinRestartsTheWaitAndTheTenReminders) {
    openWheelWith(1, 1);
    spin();
    // The free spin is gone but a bought one is left, and then the texts vary and leave out the
    // free spin.
    EXPECT_THAT(reminderTexts(), AllOf(SizeIs(Gt(1)), Not(Contains(kFreeSpinText))));

    // Twenty hours are less than a day, so the bought spin goes here, and it too must renew the
    // stored time.
    host->advanceCalendar(20 * 3600);
    spin();
    EXPECT_NEAR(settings().getInt64(stored::lastDailySpin), calendarTime(), 4);
    EXPECT_THAT(reminderTexts(), ElementsAre(kFreeSpinText));
}

TEST_F(SpinBankTest, RemindersFollowTheirBoxOnTheSettingsPage) {
    openPage(pageDailySpin);
    EXPECT_THAT(reminders(), SizeIs(10));
    toggleReminders();
    EXPECT_THAT(reminders(), IsEmpty());

    openPage(pageDailySpin);
    spin();
    EXPECT_THAT(reminders(), IsEmpty());

    toggleReminders();
    openWheelWith(1, 0);
    spin();
    EXPECT_THAT(reminders(), SizeIs(10));
}

TEST_F(SpinBankTest, WithoutASpinAFlingOpensTheCountDown) {
    openWheelWith(0, 0);
    flick(30);
    ASSERT_EQ(screenName(), "NoMoreSpins");
    stayAt(2);
    EXPECT_EQ(visibleLabels(), "0|25000|7000|23h:59m:58s|");
    // -330 is 30 less a full turn: the wheel still stands where the finger left it.
    EXPECT_NEAR(wheel().rotation(), -330, 0.01);
    stayAt(kDay - 61);
    EXPECT_THAT(visibleLabels(), EndsWith("|0h:01m:01s|"));
    stayAt(kDay + 5);
    EXPECT_EQ(visibleLabels(), "1|25000|7000|0h:00m:00s|");

    press("ok.png");
    spin();
    openPage(pageDailySpin);
    host->tap(rim(0));
    EXPECT_THAT(spritesShowing("handArrow"), IsEmpty());
    press("getSpins.png");
    EXPECT_EQ(screenName(), "GetSpinsLayer");
    host->back();
    EXPECT_EQ(screenName(), "DailySpin");
}

}  // namespace
