/*
 * Turns written steps into timed notes by keeping a running length, which is where the next step
 * starts.
 */
#include "bake/sound/Phrase.h"

#include <cmath>

#include "bake/sound/Curve.h"

namespace bake {

void Phrase::append(const std::string& step, double stepLength) {
    constexpr double kSoftHit = 0.45;
    constexpr double kRounding = 1e-6;
    if (step == "-") {
        for (Note& note : notes) {
            // Extends whatever notes end here, so a chord is held whole. After a rest there are
            // none, and the tie is just more silence.
            if (std::abs(note.start + note.length - length) < kRounding) note.length += stepLength;
        }
    } else if (step == "x" || step == "o") {
        notes.push_back({length, stepLength, kPlainHertz, step == "x" ? 1 : kSoftHit});
    } else if (step != ".") {
        for (const std::string& pitch : split(step, "+")) notes.push_back({length, stepLength, parsePitch(pitch), 1});
    }
    length += stepLength;
}

void Phrase::appendBar(const Words& words) {
    constexpr size_t kFinestDivision = 96;
    Words steps;
    for (const std::string& word : words) {
        if (word.find_first_not_of("xo.") != std::string::npos) {
            steps.push_back(word);
        } else {
            for (const char hit : word) steps.emplace_back(1, hit);
        }
    }
    // Bars of 3, 4 or 16 steps pass, but not 5 or 7. The test for no steps comes first because it
    // guards the division.
    if (steps.empty() || kFinestDivision % steps.size() != 0) throw Fault("a bar cannot have {} steps", steps.size());
    for (const std::string& step : steps) append(step, 1.0 / steps.size());
    // Steps such as thirds don't add up exactly, and the error would otherwise grow from bar to
    // bar.
    length = std::round(length);
}

}  // namespace bake
