/*
 * Reads whether the player wants reminders, and cancels the wheel's by id, 1 to 10 inclusive.
 */
#include "Classes/spin/Reminders.h"

#include "Classes/core/LocalNotification.h"
#include "Classes/core/StoredSettings.h"

bool remindersWanted() {
    return engine::settings().getBool(stored::localNotificationsActive);
}

void cancelReminders() {
    for (int id = 1; id <= kReminderCount; ++id) LocalNotification::cancel(id);
}
