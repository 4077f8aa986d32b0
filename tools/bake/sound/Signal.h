#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound. Full scale is 1.
using Signal = std::vector<float>;

/// One signal for mono, or left and right, equally long.
using Channels = std::vector<Signal>;

size_t samplesIn(double seconds);
double secondsAt(size_t sample);
double gainOf(double decibels);
double ratioOf(double semitones);

void amplify(Signal& signal, double gain);

/// Adds `part` from sample `start` on. What doesn't fit is dropped.
void mixInto(Signal& mix, const Signal& part, double gain = 1, size_t start = 0);

void fadeOut(Signal& signal, double seconds);

/// The RMS of the loudest stretch of that many seconds. Deep bass counts for little, as it does to the ear.
double loudness(const Signal& signal, double seconds);

/// The gain that brings a measured loudness to `decibels`. Silence is a fault.
double gainToReach(double decibels, double measured);

/// Ducks smoothly round every peak above `ceiling`. The end is taken to join the start, so a loop stays seamless.
void limit(Channels& channels, double ceiling);

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    void tune(double hertz, double q);
    Outputs step(double input);

private:
    double slope_ = 0, damping_ = 1, scale_ = 1;
    double band_ = 0, low_ = 0;
};

}  // namespace bake
