#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "bake/sound/Signal.h"

namespace bake {

/// A value that moves in time, written "START,SECONDS:VALUE,...". It stays at its last value.
class Curve {
public:
    /// Plain numbers, joined by straight lines.
    static Curve ofNumbers(std::string_view text);

    /// Frequencies, joined by even glides. After a leading "x" they are multiples of the note being played.
    static Curve ofPitches(std::string_view text);

    /// Frequencies that `read` makes of the words.
    static Curve ofPitches(std::string_view text, const std::function<double(std::string_view)>& read);

    /// Its value at each of the first `count` samples of a note.
    Signal trace(size_t count, double noteHertz = 1) const;

private:
    struct Point {
        size_t sample;
        double value;
    };

    Curve(std::string_view text, const std::function<double(std::string_view)>& read, bool glides);

    std::vector<Point> points_;
    bool glides_;
    bool followsNote_ = false;
};

/// The frequency of "440", "A4", "F#3" or "Bb2".
double parsePitch(std::string_view text);

/// A number above 0.
double parsePositive(std::string_view text);

}  // namespace bake
