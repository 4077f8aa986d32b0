#pragma once

#include <map>
#include <string_view>
#include <variant>

using RunVariable = std::variant<bool*, int*, float*>;

/// Every scalar of the run state, by its name.
const std::map<std::string_view, RunVariable>& runVariables();

/// As they are when a process starts.
void resetRunVariables();
