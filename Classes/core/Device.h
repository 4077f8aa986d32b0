#pragma once

#include <optional>
#include <string>

/// Asks the platform side to offer quitting; nothing happens when it cannot.
void showExitMessageBox();

/// Nothing when the platform side does not tell.
std::optional<std::string> getDeviceModel();
