/*
 * Turns script text into commands. `readScript` takes the text line by line and `splitWords` cuts
 * each line into words. These stay text until someone asks for a number, so a bad number surfaces
 * only when its command is carried out.
 */
#include "tests/drive/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <istream>

namespace {

constexpr const char* kBlanks = " \t\r";

std::vector<std::string> splitWords(const std::string& text, int line) {
    std::vector<std::string> words;
    // A # opens a comment only where a word would begin: `a#b` is one word, and a # inside quotes
    // is kept.
    for (auto start = text.find_first_not_of(kBlanks); start != std::string::npos && text[start] != '#';) {
        const bool quoted = text[start] == '"';
        // For a quoted word `start` first steps past the quote. An unquoted word at the end of the
        // line finds no end; `substr` then takes the rest and the next search ends the loop.
        const auto end = quoted ? text.find('"', ++start) : text.find_first_of(kBlanks, start);
        if (quoted && end == std::string::npos) throw BadScript(fmt::format("line {}: a quote is not closed", line));
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, quoted ? end + 1 : end);
    }
    return words;
}

}  // namespace

bool parseNumber(const std::string& text, double& number) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // Stopping short of the end rejects "12x", and the last test rejects "inf" and "nan", which
    // `from_chars` accepts.
    return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number);
}

double Command::number(std::size_t index) const {
    double value = 0;
    if (!parseNumber(words.at(index), value)) throw BadScript(fmt::format("\"{}\" is not a number", words[index]));
    return value;
}

std::vector<Command> readScript(std::istream& script) {
    std::vector<Command> commands;
    int line = 0;
    for (std::string text; std::getline(script, text);) {
        // The count also grows for lines that give no command, so it matches the script as
        // written.
        auto words = splitWords(text, ++line);
        if (!words.empty()) commands.push_back({line, text, std::move(words)});
    }
    return commands;
}
