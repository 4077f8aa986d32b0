/*
 * Does the arithmetic on sample buffers: unit conversion, mixing, loudness, limiting and
 * filtering. Loudness is measured on the high output of the filter, and `gainToReach` turns the
 * result into a gain for `amplify`. Limiting belongs after that, because a later gain could lift
 * peaks over the ceiling again.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

#include "bake/Text.h"

namespace bake {

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double secondsAt(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// -20 dB gives 0.1 and 0 dB gives 1.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void mixInto(Signal& mix, const Signal& part, double gain, size_t start) {
    for (size_t i = 0; i < part.size() && start + i < mix.size(); ++i) mix[start + i] += part[i] * gain;
}

void fadeOut(Signal& signal, double seconds) {
    const size_t count = std::min(samplesIn(seconds), signal.size());
    // Works back from the end: over four samples, the factors from the last one backwards are 0,
    // 0.25, 0.5 and 0.75.
    for (size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= static_cast<double>(i) / count;
}

double loudness(const Signal& signal, double seconds) {
    constexpr double kBassHertz = 90;
    const size_t window = samplesIn(seconds);
    Filter filter;
    filter.tune(kBassHertz, 0.6);
    std::vector<float> energies(window);
    double sum = 0;
    double most = 0;
    size_t oldest = 0;
    for (const float sample : signal) {
        const double heard = filter.step(sample).high;
        sum -= energies[oldest];
        // Adds the value as stored in a float, the same one that is subtracted a window later, so
        // the narrowing leaves no remainder in the sum.
        sum += energies[oldest] = heard * heard;
        most = std::max(most, sum);
        if (++oldest == window) oldest = 0;
    }
    // Divides by the full window even when the signal is shorter, as if silence followed. The
    // window must hold at least one sample.
    return std::sqrt(most / window);
}

double gainToReach(double decibels, double measured) {
    constexpr double kSilence = 1e-9;
    if (!std::isfinite(measured) || measured < kSilence) throw Fault("it makes no sound");
    return gainOf(decibels) / measured;
}

void limit(Channels& channels, double ceiling) {
    constexpr double kAttack = 1 / (0.002 * kSampleRate);
    constexpr double kRelease = 1 / (0.04 * kSampleRate);
    const size_t count = channels[0].size();
    std::vector<double> gains(count, 1);
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < count; ++i) {
            // The channels share one gain, set by the loudest of them, so the stereo image doesn't
            // shift.
            if (std::abs(channel[i]) * gains[i] > ceiling) gains[i] = ceiling / std::abs(channel[i]);
        }
    }
    double before = 1;
    double after = 1;
    // The backward pass lowers the gain ahead of a peak, and the forward pass lets it recover
    // after one. The second lap carries both across the seam between end and start. As `min` can't
    // raise a gain, the ceiling still holds.
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = count; i-- > 0;) before = gains[i] = std::min(gains[i], before + (1 - before) * kAttack);
        for (double& gain : gains) after = gain = std::min(gain, after + (1 - after) * kRelease);
    }
    for (Signal& channel : channels) {
        for (size_t i = 0; i < count; ++i) channel[i] *= gains[i];
    }
}

void Filter::tune(double hertz, double q) {
    // The cap keeps clear of half the sample rate, where the tangent has its pole.
    slope_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

Filter::Outputs Filter::step(double input) {
    // Keeps the state out of the subnormal numbers, which are very slow, during silence.
    constexpr double kBias = 1e-15;
    // Solves the feedback for the present sample instead of using the last output, which would add
    // a delay to the loop.
    const double high = (input + kBias - (damping_ + slope_) * band_ - low_) * scale_;
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = slope_ * high + band;
    low_ = slope_ * band + low;
    // Scaled by the damping, the band peaks at a gain of 1 whatever q is, and the three outputs
    // add up to the input.
    return {low, band * damping_, high};
}

}  // namespace bake
