/*
 * Makes the stages that change a signal already in the buffer, such as filters, envelopes and
 * echoes. Each maker reads its arguments once and returns a closure holding the parsed values, so
 * a bad argument shows up when the sound is read and not when it is played. Running state such as
 * filter memory, phase or gain is local to each call, which lets one stage serve many takes
 * without carrying anything over. `treatments` ties the makers to their keywords.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "bake/sound/Curve.h"
#include "bake/sound/Room.h"
#include "bake/sound/Stage.h"

namespace bake {
namespace {

using Response = double Filter::Outputs::*;

// Filters in place, following a cutoff that moves. `hertz` needs an entry for every sample of the
// signal, though only every sixteenth is read: 40 samples are tuned at 0, 16 and 32. The filter is
// kept between tunings so that its memory carries across them.
void sweep(Signal& signal, Response response, const Signal& hertz, double q) {
    constexpr size_t kSamplesPerTuning = 16;
    Filter filter;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kSamplesPerTuning == 0) filter.tune(hertz[i], q);
        signal[i] = filter.step(signal[i]).*response;
    }
}

// `response` picks which of the filter's outputs is kept; `treatments` binds it beforehand,
// leaving a maker that takes only arguments.
Stage filter(Response response, Arguments& arguments) {
    const Curve cutoff = Curve::ofPitches(arguments.next("a frequency"));
    const double q = arguments.positive("q", 0.7);
    return
        [=](Signal& signal, const Take& take) { sweep(signal, response, cutoff.trace(signal.size(), take.hertz), q); };
}

/// The resonances of a throat and mouth, which turn a buzz into a voice.
Stage vowel(Arguments& arguments) {
    constexpr size_t kFormants = 4;
    using Formants = std::array<double, kFormants>;
    static const std::map<std::string, Formants> kVowels{
        {"a", {740, 1150, 2550, 3400}}, {"e", {520, 1800, 2500, 3450}}, {"i", {300, 2200, 2950, 3600}},
        {"o", {480, 820, 2500, 3300}},  {"u", {320, 760, 2300, 3200}},  {"r", {470, 1300, 1650, 3200}},
        {"m", {250, 1050, 2200, 3100}}, {"ae", {680, 1700, 2450, 3400}}};
    // Neighbours are opposed, so that they add up rather than cancel in the valley between them.
    static constexpr Formants kGains{1, -1, 0.8, -0.5};
    static constexpr Formants kSharpness{6, 9, 14, 16};

    const std::string vowels = arguments.next("a vowel");
    const double size = arguments.positive("size", 1);
    std::vector<Curve> formants;
    for (size_t n = 0; n < kFormants; ++n) {
        // One curve per formant, all from the same vowel text. Dividing by the size lowers the
        // resonances of a bigger mouth: at size 2, the first formant of "a" falls from 740 to 370.
        formants.push_back(Curve::ofPitches(
            vowels, [&](std::string_view name) { return lookUp(kVowels, std::string(name), "vowel")[n] / size; }));
    }
    return [=](Signal& signal, const Take&) {
        Signal voice(signal.size());
        for (size_t n = 0; n < kFormants; ++n) {
            // Every band filters the untouched input, so the results are gathered in `voice` and
            // replace the signal only after the last. The curves are traced without the take's
            // pitch, because formants stay put whatever note is sung.
            Signal band = signal;
            sweep(band, &Filter::Outputs::band, formants[n].trace(band.size()), kSharpness[n]);
            mixInto(voice, band, kGains[n]);
        }
        signal = std::move(voice);
    };
}

Stage drive(Arguments& arguments) {
    return [amount = parsePositive(arguments.next("an amount"))](Signal& signal, const Take&) {
        // Dividing by the peak makes the amount act alike on quiet and loud input: with an amount
        // of 2, a sample at half the peak becomes tanh(1), about 0.76. Starting from epsilon
        // avoids dividing by zero on silence.
        float peak = std::numeric_limits<float>::epsilon();
        for (const float sample : signal) peak = std::max(peak, std::abs(sample));
        for (float& sample : signal) sample = std::tanh(static_cast<float>(amount) * sample / peak);
    };
}

Stage shape(Arguments& arguments) {
    return [curve = Curve::ofNumbers(arguments.next("a curve"))](Signal& signal, const Take&) {
        std::ranges::transform(signal, curve.trace(signal.size()), signal.begin(), std::multiplies());
    };
}

Stage decay(Arguments& arguments) {
    // The gain per sample that adds up to a fall of 60 decibels, a thousandth, over the given
    // seconds.
    const double shrink = gainOf(-60 / (parsePositive(arguments.next("seconds")) * kSampleRate));
    return [=](Signal& signal, const Take&) {
        constexpr double kInaudible = 1e-9;
        double gain = 1;
        for (float& sample : signal) {
            sample *= gain;
            // After about three times the given seconds the gain drops to exactly 0 and stays
            // there, rather than shrinking on into tiny numbers that can be slow to compute with.
            gain = gain > kInaudible ? gain * shrink : 0;
        }
    };
}

Stage tremolo(Arguments& arguments) {
    const Curve rate = Curve::ofPitches(arguments.next("a rate"));
    const double depth = arguments.number("depth", 1);
    return [=](Signal& signal, const Take& take) {
        const Signal rates = rate.trace(signal.size(), take.hertz);
        double angle = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            // Starts at full gain and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
            signal[i] *= 1 - depth * (1 - std::cos(angle)) / 2;
            // The angle is summed step by step, so a changing rate bends the wave without making
            // it jump.
            angle += kTurn * rates[i] / kSampleRate;
        }
    };
}

Stage after(Arguments& arguments) {
    return [wait = samplesIn(parsePositive(arguments.next("seconds")))](Signal& signal, const Take&) {
        // A separate, silent buffer, since shifting within the signal itself would overwrite
        // samples not yet moved.
        Signal delayed(signal.size());
        mixInto(delayed, signal, 1, wait);
        signal = std::move(delayed);
    };
}

Stage echo(Arguments& arguments) {
    const double seconds = parsePositive(arguments.next("seconds"));
    const double mix = arguments.positive("mix", 0.3);
    if (mix >= 1) throw Fault("an echo's mix must be below 1");
    // The mix goes into making the echo and is also the level at which it is added; the dry signal
    // stays at full level.
    return [=](Signal& signal, const Take&) { mixInto(signal, echoOf(signal, seconds, mix), mix); };
}

Stage reverb(Arguments& arguments) {
    const double seconds = parsePositive(arguments.next("seconds"));
    const double mix = arguments.positive("mix", 0.25);
    // The reverb is added on top of the dry signal, and its mix has no upper bound, unlike the
    // echo's.
    return [=](Signal& signal, const Take&) { mixInto(signal, reverbOf(signal, seconds), mix); };
}

}  // namespace

// A new keyword must differ from those of the generators, which win when `readStage` merges the
// two maps, and from "play" and "scatter", which it checks first.
StageMakers treatments() {
    return {{"lowpass", std::bind_front(filter, &Filter::Outputs::low)},
            {"bandpass", std::bind_front(filter, &Filter::Outputs::band)},
            {"highpass", std::bind_front(filter, &Filter::Outputs::high)},
            {"vowel", vowel},
            {"drive", drive},
            {"shape", shape},
            {"decay", decay},
            {"tremolo", tremolo},
            {"after", after},
            {"echo", echo},
            {"reverb", reverb}};
}

}  // namespace bake
