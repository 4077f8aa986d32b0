#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Something wrong with a source, in words meant for its author.
class Fault : public std::runtime_error {
public:
    template <typename... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and puts `place` in front of the message of anything it throws.
template <typename Work>
auto blaming(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Fault("{}: {}", place, error.what());
    }
}

/// The pieces of `text` between any of the `separators`, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);

using Words = std::vector<std::string>;

/// The words of a line, up to one that starts with `#`. Double quotes keep a word with blanks together.
Words wordsOf(const std::string& line);

/// The number that `text` spells, which may end in `unit`. Anything else is a fault.
double parseNumber(std::string_view text, std::string_view unit = {});

}  // namespace bake
