/*
 * Passes two requests to the platform side; an answer that holds no string counts as no device
 * model.
 */
#include "Classes/core/Device.h"

#include "platform/Methods.h"

void showExitMessageBox() {
    platform::callStatic(platform::method::showExitMessageBox);
}

std::optional<std::string> getDeviceModel() {
    const platform::Value result = platform::callStatic(platform::method::getDeviceModel);
    if (const auto* model = std::get_if<std::string>(&result)) return *model;
    return std::nullopt;
}
