#pragma once

#include <vector>

#include "bake/Text.h"

namespace bake {

/// What a sound is played at when nothing gives it a pitch: middle C.
constexpr double kPlainHertz = 261.63;

struct Note {
    double start;
    double length;
    double hertz;
    double strength;  ///< 1 for a full hit.
};

/// Notes in time, counted in whatever unit the steps are given in.
struct Phrase {
    std::vector<Note> notes;
    double length = 0;

    /// Adds one step: a pitch, a chord "C4+E4", a drum hit "x" or a soft one "o", a rest "." or a tie "-".
    void append(const std::string& step, double stepLength);

    /// Adds a bar, one unit long, that the steps share evenly. Hits and rests need no blanks between them.
    void appendBar(const Words& words);
};

}  // namespace bake
