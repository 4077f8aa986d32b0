// The free spin that returns after a day, the bought spins, and the reminders of both.

#include <algorithm>
#include <ctime>
#include <limits>

#include "Classes/core/Helpers.h"
#include "Classes/core/LocalNotification.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/spin/DailySpin.h"
#include "Classes/spin/Reminders.h"
#include "engine/base/Environment.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 86400;

constexpr const char* kFreeSpinReminder = "Congratulations! Claim your daily free spin now!";
constexpr std::array kSpinInHandReminders{
    "You have a spin available!",
    "Spin to win, you have a spin available",
    "You have another chance to win the jackpot!",
    "Your jackpot is increasing, spin now for a chance to win!",
};

}  // namespace

// An hour after a spin, 86400 - 3600 leaves 82800 seconds. The lower bound turns an overdue spin
// into 0. If the clock was set back, elapsed is negative and the wait exceeds a day; the upper
// bound keeps the result within an int.
int secondsToFreeSpin() {
    const double elapsed = std::difftime(calendarTime(), settings().getInt64(stored::lastDailySpin));
    return static_cast<int>(std::clamp<double>(kSecondsPerDay - elapsed, 0, std::numeric_limits<int>::max()));
}

// Runs before the page has a label, so it does not call showSpins().
void DailySpin::updateSpins() {
    if (secondsToFreeSpin() > 0) return;
    // The spins are not loaded yet, so all of these tell of the free spin.
    replaceReminders();
    grantFreeSpin();
}

void DailySpin::updateSpinsRealTime(float) {
    // Without the test of spinsLeft the spin would be granted and flushed again at each check
    // until it is used.
    if (spinsLeft != 0 || secondsToFreeSpin() > 0) return;
    grantFreeSpin();
    showSpins();
}

void DailySpin::grantFreeSpin() {
    // Set, not added, so days without a visit do not pile up spins.
    spinsLeft = 1;
    settings().setInt(stored::spinsLeft, spinsLeft);
    settings().flush();
}

// Needs hasSpin(), or the bought count would go below zero. The free spin goes first: 1 free and 3
// bought become 0 and 3, then 0 and 2.
void DailySpin::spendSpin() {
    settings().setInt(stored::lastDailySpin, calendarTime());
    if (spinsLeft == 1) {
        settings().setInt(stored::spinsLeft, --spinsLeft);
    } else {
        settings().setInt(stored::boughtSpins, --boughtSpins);
    }
    // Follows the count, because the text depends on whether a spin is left.
    replaceReminders();
}

void DailySpin::purchaseCredited() {
    boughtSpins = settings().getInt(stored::boughtSpins);
    showSpins();
}

bool DailySpin::hasSpin() const {
    return saturatingSum(spinsLeft, boughtSpins) > 0;
}

void DailySpin::showSpins() {
    spinsLabel->setText(intToString(saturatingSum(spinsLeft, boughtSpins)));
}

void DailySpin::replaceReminders() {
    // Cancels even when no reminders are wanted, so that those set earlier do not still appear.
    cancelReminders();
    if (!remindersWanted()) return;
    for (int day = 1; day <= kReminderCount; ++day) scheduleNotificationForDate(day * kSecondsPerDay, day);
}

void DailySpin::scheduleNotificationForDate(int delaySeconds, int id) {
    // The text is settled now, not when the reminder appears.
    const char* text = hasSpin() ? kSpinInHandReminders[randomWord() % kSpinInHandReminders.size()] : kFreeSpinReminder;
    LocalNotification::show(text, delaySeconds, id);
}
