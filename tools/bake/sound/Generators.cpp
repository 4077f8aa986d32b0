/*
 * Synthesises raw sound: steady waves, frequency modulation, decaying partials and random noise.
 * Each maker reads its settings from the arguments once and returns a stage that captures them by
 * value, so the stage can run for many notes later. A stage adds to the signal it is given and
 * keeps its length, so several can be layered. What varies from note to note comes from the take,
 * which brings the pitch and the dice.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/sound/Curve.h"
#include "bake/sound/Stage.h"

namespace bake {
namespace {

/// The height of a wave at a phase from 0 to 1 that moves on by `step` a sample.
using Wave = double (*)(double phase, double step);

double sine(double phase, double) {
    return std::sin(kTurn * phase);
}

/// Its drop is rounded over two samples, which keeps aliasing out of earshot.
double saw(double phase, double step) {
    // The parabolas pull both ends of the ramp to 0, so the cycles meet without a jump. With a
    // step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74.
    const double ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

template <int kPercentHigh>
double pulse(double phase, double step) {
    // The slopes of the two saws cancel and leave two flat levels. At 20 percent these are -0.4
    // for most of the cycle and 1.6 for the last fifth, which average to 0.
    const double shifted = phase + kPercentHigh / 100.0;
    return saw(phase, step) - saw(shifted - std::floor(shifted), step);
}

/// The pitch of an oscillator, with all that makes it waver.
class Pitch {
public:
    explicit Pitch(Arguments& arguments)
        : curve_(Curve::ofPitches(arguments.next("a pitch"))),
          vibrato_(Curve::ofNumbers(arguments.option("vibrato", "0"))),
          rate_(arguments.positive("rate", 5.5)),
          jitter_(arguments.number("jitter", 0)) {}

    /// The cycles to advance at each sample.
    Signal steps(size_t count, const Take& take) const {
        constexpr size_t kSamplesPerBend = 16;
        constexpr size_t kSamplesPerJolt = 16 * kSamplesPerBend;
        constexpr double kFastest = 0.45;
        Signal steps = curve_.trace(count, take.hertz);
        const Signal depths = vibrato_.trace(count);
        const double phase = take.dice.between(0, 1);
        double jolt = 0;
        double bend = 1;
        for (size_t i = 0; i < count; ++i) {
            // The old jolt is halved before a new one is added, so the sum stays within twice
            // `jitter_` semitones. As 256 is a multiple of 16, a new jolt reaches `bend` on the
            // same sample.
            if (i % kSamplesPerJolt == 0) jolt = jolt / 2 + take.dice.between(-jitter_, jitter_);
            if (i % kSamplesPerBend == 0) bend = ratioOf(jolt + depths[i] * sine(phase + rate_ * secondsAt(i), 0));
            // Turns hertz into cycles: 440 Hz gives 440 / 44100, about 0.01. The cap, applied
            // before any detuning, stays below half a cycle, where the two rounded stretches of
            // `saw` would overlap.
            steps[i] = std::min(steps[i] * bend / kSampleRate, kFastest);
        }
        return steps;
    }

private:
    Curve curve_;
    Curve vibrato_;
    double rate_;
    double jitter_;
};

Stage oscillator(Wave wave, Arguments& arguments) {
    const Pitch pitch(arguments);
    const double gain = arguments.number("gain", 1);
    const auto voices = static_cast<int>(arguments.positive("voices", 1));
    const double detune = arguments.number("detune", 0.1);
    return [=](Signal& signal, const Take& take) {
        for (int voice = 0; voice < voices; ++voice) {
            // Worked out anew for each voice, so that their vibrato and jitter differ.
            const Signal steps = pitch.steps(signal.size(), take);
            // Three voices with a detune of 0.1 lie at -0.1, 0 and 0.1 semitones. A single voice
            // is handled apart because `voices - 1` would be 0.
            const double ratio = voices == 1 ? 1 : ratioOf(detune * (2.0 * voice / (voices - 1) - 1));
            double phase = voices == 1 ? 0 : take.dice.between(0, 1);
            for (size_t i = 0; i < signal.size(); ++i) {
                signal[i] += gain * wave(phase, steps[i] * ratio);
                phase += steps[i] * ratio;
                if (phase >= 1) phase -= 1;
            }
        }
    };
}

Stage fm(Arguments& arguments) {
    const Pitch pitch(arguments);
    const double ratio = arguments.positive("ratio", 1);
    const Curve index = Curve::ofNumbers(arguments.option("index", "1"));
    return [=](Signal& signal, const Take& take) {
        const Signal steps = pitch.steps(signal.size(), take);
        const Signal depths = index.trace(signal.size());
        double angle = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            signal[i] += std::sin(angle + depths[i] * std::sin(angle * ratio));
            // The angle isn't wrapped after a full turn: with a ratio such as 1.5 the inner sine
            // would jump there.
            angle += kTurn * steps[i];
        }
    };
}

/// A partial that falls by 60 dB in `seconds`, made by turning and shrinking a point.
void addPartial(Signal& signal, double hertz, double gain, double seconds) {
    constexpr double kHighest = 16000;
    if (hertz > kHighest) return;
    const double shrink = gainOf(-60 / (seconds * kSampleRate));
    const double cosine = shrink * std::cos(kTurn * hertz / kSampleRate);
    const double sine = shrink * std::sin(kTurn * hertz / kSampleRate);
    double x = gain;
    double y = 0;
    // After twice `seconds` the partial is 120 dB down and can stop.
    for (size_t i = 0, end = std::min(signal.size(), samplesIn(2 * seconds)); i < end; ++i) {
        signal[i] += y;
        // `exchange` hands back the old x, so both coordinates turn from the same point. y starts
        // at 0, so the partial sets in without a click.
        y = std::exchange(x, x * cosine - y * sine) * sine + y * cosine;
    }
}

/// A string plucked at a fraction of its length. Its higher harmonics die first.
Stage pluck(Arguments& arguments) {
    constexpr int kHarmonics = 36;
    constexpr double kStiffness = 2e-5;
    const Curve pitch = Curve::ofPitches(arguments.next("a pitch"));
    const double ring = arguments.positive("ring", 2);
    const double damp = arguments.positive("damp", 0.2);
    const double place = arguments.positive("place", 0.13);
    return [=](Signal& signal, const Take& take) {
        // Just the first value of the curve is used, so a glide has no effect on a plucked note.
        const double hertz = pitch.trace(1, take.hertz)[0] * ratioOf(take.dice.between(-0.03, 0.03));
        for (int n = 1; n <= kHarmonics; ++n) {
            // A harmonic that has a node at the plucked place is all but silent: at 0.5 these are
            // the even ones.
            const double gain = std::sin(std::numbers::pi * n * place) / n * take.dice.between(0.7, 1);
            // With the default settings, harmonic 1 rings for 2 seconds and harmonic 6 for 2 / (1
            // + 0.2 * 5) = 1. The stiffness sharpens the upper ones, by 2.6 percent at harmonic
            // 36.
            addPartial(signal, hertz * n * (1 + kStiffness * n * n), gain, ring / (1 + damp * (n - 1)));
        }
    };
}

/// Struck metal or glass: partials that are no multiples of the lowest.
Stage clang(Arguments& arguments) {
    const Curve pitch = Curve::ofPitches(arguments.next("a pitch"));
    const double ring = arguments.positive("ring", 0.5);
    const auto partials = static_cast<int>(arguments.positive("partials", 10));
    return [=](Signal& signal, const Take& take) {
        double hertz = pitch.trace(1, take.hertz)[0];
        for (int n = 1; n <= partials; ++n) {
            const double strength = 1 / std::sqrt(n);
            addPartial(signal, hertz, strength * take.dice.between(0.5, 1), ring * std::sqrt(strength));
            // The partials crowd together as they rise: the second lies 20 to 90 percent above the
            // first, the fifth 10 to 45 percent above the fourth.
            hertz *= 1 + strength * take.dice.between(0.2, 0.9);
        }
    };
}

Stage noise(Arguments& arguments) {
    return [gain = arguments.number("gain", 1)](Signal& signal, const Take& take) {
        for (float& sample : signal) sample += take.dice.between(-gain, gain);
    };
}

Stage crackle(Arguments& arguments) {
    return [rate = Curve::ofNumbers(arguments.next("clicks a second"))](Signal& signal, const Take& take) {
        const Signal rates = rate.trace(signal.size());
        for (size_t i = 0; i < signal.size(); ++i) {
            // At 100 clicks a second, a sample has a chance of 100 in 44100 to be one.
            if (take.dice.between(0, kSampleRate) < rates[i]) signal[i] += take.dice.between(-1, 1);
        }
    };
}

}  // namespace

StageMakers generators() {
    // `bind_front` fixes the wave and leaves a maker that takes just the arguments, like `fm` and
    // the rest.
    return {{"sine", std::bind_front(oscillator, sine)},
            {"saw", std::bind_front(oscillator, saw)},
            {"square", std::bind_front(oscillator, pulse<50>)},
            {"pulse", std::bind_front(oscillator, pulse<20>)},
            {"fm", fm},
            {"pluck", pluck},
            {"clang", clang},
            {"noise", noise},
            {"crackle", crackle}};
}

}  // namespace bake
