/*
 * Cuts source text into pieces, words and numbers for the parsers, and throws a `Fault` where a
 * number is malformed.
 */
#include "bake/Text.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without another separator the piece runs to the end of the text. "a, ,b" split at commas
        // gives a and b, as the blank middle piece has nothing left to keep.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(kBlanks); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

Words wordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
    return words;
}

double parseNumber(std::string_view text, std::string_view unit) {
    if (text.ends_with(unit)) text.remove_suffix(unit.size());
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.5s" is 1.5 with the unit "s", but a fault without it.
    if (error != std::errc{} || end != text.data() + text.size()) throw Fault("\"{}\" is not a number", text);
    return number;
}

}  // namespace bake
