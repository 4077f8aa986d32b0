#pragma once

#include <string>

/// Reminders that the device shows later, even when the game is not running.
struct LocalNotification {
    static void show(std::string message, int delaySeconds, int id);
    static void cancel(int id);
};
