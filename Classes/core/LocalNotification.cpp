/*
 * Hands reminders to the platform side under a number the caller picks, so cancel() needs the id
 * given to show().
 */
#include "Classes/core/LocalNotification.h"

#include "platform/Methods.h"

void LocalNotification::show(std::string message, int delaySeconds, int id) {
    platform::callStatic(platform::method::showLocalNotification, {std::move(message), delaySeconds, id});
}

void LocalNotification::cancel(int id) {
    platform::callStatic(platform::method::cancelLocalNotification, {id});
}
