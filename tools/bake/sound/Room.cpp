/*
 * Builds echo and reverberation from delay lines. The reverb sums eight feedback delays of
 * different lengths, smears the sum through four all-pass filters in a row and takes out the bass.
 * The result is as long as the input, so a caller who wants the tail must append silence first.
 */
#include "bake/sound/Room.h"

#include <array>

namespace bake {
namespace {

/// Adds what comes out of a delay that feeds itself, losing some treble on each round.
void addRepeats(Signal& wet, const Signal& dry, double seconds, double feedback) {
    constexpr double kTrebleKept = 0.6;
    constexpr double kAboveSubnormal = 1e-15;
    // The extra sample keeps the line from being empty when `seconds` rounds to 0.
    Signal line(samplesIn(seconds) + 1);
    double dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i) {
        dulled += (line[at] - dulled) * kTrebleKept;
        wet[i] += dulled;
        line[at] = dry[i] + dulled * feedback + kAboveSubnormal;
        if (++at == line.size()) at = 0;
    }
}

/// An all-pass filter: smears each click into many without colouring the sound.
void diffuse(Signal& signal, double seconds) {
    constexpr float kFeedback = 0.6F;
    // The delay must come to at least one sample, since the loop reads the line straight away.
    Signal line(samplesIn(seconds));
    size_t at = 0;
    for (float& sample : signal) {
        const float delayed = line[at];
        line[at] = sample + delayed * kFeedback;
        sample = delayed - line[at] * kFeedback;
        if (++at == line.size()) at = 0;
    }
}

}  // namespace

Signal echoOf(const Signal& dry, double seconds, double feedback) {
    Signal wet(dry.size());
    addRepeats(wet, dry, seconds, feedback);
    return wet;
}

Signal reverbOf(const Signal& dry, double seconds, double size) {
    constexpr std::array kWalls{0.0233, 0.0277, 0.0311, 0.0359, 0.0397, 0.0431, 0.0479, 0.0541};
    constexpr std::array kClutter{0.0019, 0.0047, 0.0083, 0.0131};
    constexpr double kRumbleHertz = 220;
    constexpr double kGain = 0.3;
    Signal wet(dry.size());
    // Spreads a fall of 60 dB over the rounds that fit into `seconds`. With 1.5 seconds, a wall of
    // 0.0233 loses 0.93 dB a round, which is a feedback of about 0.9.
    for (const double wall : kWalls) addRepeats(wet, dry, wall * size, gainOf(-60 * wall * size / seconds));
    for (const double clutter : kClutter) diffuse(wet, clutter * size);
    Filter filter;
    filter.tune(kRumbleHertz, 0.7);
    for (float& sample : wet) sample = kGain * filter.step(sample).high;
    return wet;
}

}  // namespace bake
