#pragma once

// The names that a script can read and write. An unknown name or operator throws BadScript.

#include <string>

#include "tests/support/TestHost.h"

std::string readValue(TestHost& host, const std::string& name);

/// The text's form gives a stored setting its type: true, 12, 0.5 or anything else.
void writeValue(const std::string& name, const std::string& text);

/// As numbers when both are numbers, otherwise as texts, which only ==, != and `has` can match.
bool compare(const std::string& found, const std::string& op, const std::string& wanted);
