#pragma once

#include <string>

/// Reminders handed to the platform side, which keeps them after the game has quit.
struct LocalNotification {
    static void show(std::string message, int delaySeconds, int id);
    static void cancel(int id);
};
