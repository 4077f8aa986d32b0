#pragma once

/// The wheel's reminders are local notifications with the ids 1 to this, one a day.
inline constexpr int kReminderCount = 10;

/// The player's choice on the settings page.
bool remindersWanted();
void cancelReminders();
