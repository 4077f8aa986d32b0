#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

/// A line that the driver cannot make sense of.
struct BadScript : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One command of a script, split at blanks; a word in double quotes may hold blanks.
struct Command {
    int line = 0;
    std::string text;
    std::vector<std::string> words;

    /// The word as a finite number; throws BadScript otherwise.
    double number(std::size_t index) const;
};

/// The commands, without comments and empty lines. Throws BadScript on an unclosed quote.
std::vector<Command> readScript(std::istream& script);

/// Whether all of the text is a finite number.
bool parseNumber(const std::string& text, double& number);
