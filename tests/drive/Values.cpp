/*
 * Lets scripts read, write and compare the game's state by name. Reading turns whatever the name
 * stands for into text, and writing parses text back into the type of the target. Names that begin
 * with `stored.` go to the settings store; apart from a few names that can only be read, the
 * others are looked up among the run variables. Comparing works on the texts alone, so it needs no
 * types.
 */
#include "tests/drive/Values.h"

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <limits>

#include "engine/base/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "tests/drive/Script.h"
#include "tests/support/Inspect.h"
#include "tests/support/RunVariables.h"

using engine::settings;

namespace {

constexpr std::string_view kStored = "stored.";
// A double holds every whole number up to 2^53, about 9.007e15; beyond that, digits could be lost.
constexpr double kLargestExactInteger = 9e15;

// The result holds a pointer, so a copy of it still reads and writes the live variable.
RunVariable variableNamed(const std::string& name) {
    const auto found = runVariables().find(name);
    if (found == runVariables().end()) throw BadScript(fmt::format("there is no value named \"{}\"", name));
    return found->second;
}

bool isBool(const std::string& text) {
    return text == "true" || text == "false";
}

// The order of the tests decides the type: `true` is a bool, `12` an integer, `0.5` and `1e3` are
// floats. Other text stays a string, and so does a number above the exact limit, which keeps all
// its digits.
void writeSetting(const std::string& key, const std::string& text) {
    double number = 0;
    if (isBool(text)) {
        settings().setBool(key, text == "true");
    } else if (!parseNumber(text, number) || std::abs(number) > kLargestExactInteger) {
        settings().setString(key, text);
    } else if (text.find_first_of(".eE") == std::string::npos) {
        settings().setInt(key, static_cast<std::int64_t>(number));
    } else {
        settings().setFloat(key, static_cast<float>(number));
    }
}

// For a bool this overload wins over the template below, so 0 and 1 are refused.
void writeVariable(bool& variable, const std::string& text) {
    if (!isBool(text)) throw BadScript(fmt::format("\"{}\" is neither true nor false", text));
    variable = text == "true";
}

template <class Number>
void writeVariable(Number& variable, const std::string& text) {
    double number = 0;
    // The range is checked before the cast, because casting a number that does not fit is
    // undefined. An integer variable drops the fraction: 2.7 becomes 2.
    if (!parseNumber(text, number) || std::abs(number) > std::numeric_limits<Number>::max()) {
        throw BadScript(fmt::format("\"{}\" is not a number that fits", text));
    }
    variable = static_cast<Number>(number);
}

// "9" and "9.0" are equivalent as numbers. Texts that differ are unordered, which makes <, <=, >
// and >= all false.
std::partial_ordering order(const std::string& found, const std::string& wanted) {
    double first = 0;
    double second = 0;
    if (parseNumber(found, first) && parseNumber(wanted, second)) return first <=> second;
    return found == wanted ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

}  // namespace

std::string readValue(TestHost& host, const std::string& name) {
    if (name == "screen") return screenName();
    if (name == "labels") return visibleLabels();
    if (name == "reminders") return std::to_string(host.platform().pendingReminders().size());
    if (name == "missing") return std::to_string(engine::dataFiles().missingCount());
    if (name.starts_with(kStored)) return settings().describe(name.substr(kStored.size()));
    return std::visit([](const auto* value) { return fmt::format("{}", *value); }, variableNamed(name));
}

void writeValue(const std::string& name, const std::string& text) {
    if (name.starts_with(kStored)) return writeSetting(name.substr(kStored.size()), text);
    std::visit([&](auto* variable) { writeVariable(*variable, text); }, variableNamed(name));
}

bool compare(const std::string& found, const std::string& op, const std::string& wanted) {
    // This comes before any reading as numbers, so `has` searches the plain text even when both
    // sides are numbers.
    if (op == "has") return found.find(wanted) != std::string::npos;
    const std::partial_ordering result = order(found, wanted);
    if (op == "==") return std::is_eq(result);
    // Negating equality lets != hold for unordered texts too.
    if (op == "!=") return !std::is_eq(result);
    if (op == "<") return std::is_lt(result);
    if (op == "<=") return std::is_lteq(result);
    if (op == ">") return std::is_gt(result);
    if (op == ">=") return std::is_gteq(result);
    throw BadScript(fmt::format("there is no operator \"{}\"", op));
}
