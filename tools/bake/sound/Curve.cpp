/*
 * Reads curves written as a start value and timed points, and traces them as one value per sample.
 * Plain numbers move in straight lines, pitches by equal ratios. Pitches may also be given
 * relative to a note, whose frequency is then needed for tracing.
 */
#include "bake/sound/Curve.h"

#include <cmath>

#include "bake/Text.h"

namespace bake {

Curve::Curve(std::string_view text, const std::function<double(std::string_view)>& read, bool glides)
    : glides_(glides) {
    for (const std::string& point : split(text, ",")) {
        const Words sides = split(point, ":");
        // The first point is a value alone, at sample 0. "1,0.5:0" starts at 1 and reaches 0 after
        // half a second.
        if (sides.size() != (points_.empty() ? 1 : 2)) throw Fault("\"{}\" is not START,SECONDS:VALUE,...", text);
        const size_t sample = points_.empty() ? 0 : samplesIn(parseNumber(sides[0]));
        // Compared in samples, not seconds, so that `trace` never divides by a span of 0.
        if (!points_.empty() && sample <= points_.back().sample) throw Fault("the times in \"{}\" must rise", text);
        points_.push_back({sample, read(sides.back())});
    }
    if (points_.empty()) throw Fault("a curve needs a value");
}

Curve Curve::ofNumbers(std::string_view text) {
    return {text, [](std::string_view word) { return parseNumber(word); }, false};
}

Curve Curve::ofPitches(std::string_view text) {
    if (!text.starts_with('x')) return ofPitches(text, parsePitch);
    Curve curve = ofPitches(text.substr(1), parsePositive);
    curve.followsNote_ = true;
    return curve;
}

Curve Curve::ofPitches(std::string_view text, const std::function<double(std::string_view)>& read) {
    return {text, read, true};
}

Signal Curve::trace(size_t count, double noteHertz) const {
    // Filled with the last value, which thus holds after the last point.
    Signal values(count, points_.back().value);
    for (size_t next = 1; next < points_.size(); ++next) {
        const Point& from = points_[next - 1];
        const Point& to = points_[next];
        const auto span = static_cast<double>(to.sample - from.sample);
        // From 100 to 400 in 2 samples the factor is 2, which gives 100, 200, 400. This needs
        // values above 0, which both pitch readers ensure.
        const double factor = glides_ ? std::pow(to.value / from.value, 1 / span) : 1;
        const double step = glides_ ? 0 : (to.value - from.value) / span;
        double value = from.value;
        for (size_t i = from.sample; i < to.sample && i < count; ++i, value = value * factor + step) values[i] = value;
    }
    if (followsNote_) amplify(values, noteHertz);
    return values;
}

double parsePitch(std::string_view text) {
    // A letter's position is its distance from C in semitones, with blanks for the notes between.
    // C5 is 0 - 9 + 12 = 3 semitones above A4.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr double kConcertA = 440;
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return parsePositive(text);
    const size_t degree = kScale.find(text[0]);
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    const int octave = text.back() - '0';
    if (degree == std::string_view::npos || (text.size() != 2 && !altered) || octave < 0 || octave > 8) {
        throw Fault("\"{}\" is not a note", text);
    }
    const int accidental = !altered ? 0 : text[1] == '#' ? 1 : -1;
    return kConcertA * ratioOf(static_cast<double>(degree) - kScale.find('A') + accidental + 12 * (octave - 4));
}

double parsePositive(std::string_view text) {
    const double number = parseNumber(text);
    // Written as a negation so that it refuses NaN as well.
    if (!(number > 0) || std::isinf(number)) throw Fault("\"{}\" must be above 0", text);
    return number;
}

}  // namespace bake
