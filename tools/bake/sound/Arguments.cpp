/*
 * Sorts the words of a statement into plain words and options, then hands each out by removing it.
 * Whatever is still there when `expectNoMore` is called was not asked for, so that call must come
 * last.
 */
#include "bake/sound/Arguments.h"

#include <utility>

#include "bake/sound/Curve.h"

namespace bake {

Arguments::Arguments(const Words& words) {
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words_.push_back(word);
        } else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            throw Fault("\"{}\" is given twice", word.substr(0, equals));
        }
    }
}

std::string Arguments::next(std::string_view what) {
    if (words_.empty()) throw Fault("expected {}", what);
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

Words Arguments::rest() {
    return std::exchange(words_, {});
}

// Extracting the entry marks the option as known to `expectNoMore`.
std::string Arguments::option(const std::string& name, std::string_view otherwise) {
    const auto entry = options_.extract(name);
    return entry ? entry.mapped() : std::string(otherwise);
}

double Arguments::number(const std::string& name, double otherwise) {
    // The test comes first so that only a value really given is parsed; the empty fallback is
    // never used.
    return options_.contains(name) ? parseNumber(option(name, "")) : otherwise;
}

double Arguments::positive(const std::string& name, double otherwise) {
    return options_.contains(name) ? parsePositive(option(name, "")) : otherwise;
}

void Arguments::expectNoMore() const {
    if (!options_.empty()) throw Fault("unknown option \"{}\"", options_.begin()->first);
    if (!words_.empty()) throw Fault("unexpected \"{}\"", words_.front());
}

}  // namespace bake
