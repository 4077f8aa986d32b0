/*
 * Turns the text of a sound into samples. Each layer line is split into links, each link becomes a
 * callable stage, and rendering runs those stages in order over a buffer. Two kinds of stage, a
 * tune and a scatter, call back into the `play` of other sounds, so sounds can nest, and they all
 * draw from the one dice carried by the take. `play` renders a single note, while `master` renders
 * a finished effect at its target loudness. Layers must be added in the order they are to be
 * heard, since one without a level works on what came before it.
 */
#include "bake/sound/Sound.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Curve.h"
#include "bake/sound/Phrase.h"

namespace bake {
namespace {

constexpr double kLayerWindow = 0.03;
constexpr double kEffectWindow = 0.05;
constexpr double kEffectDecibels = -13;
/// Leaves room for the encoder's overshoot and for the music underneath.
constexpr double kCeilingDecibels = -3;

/// Another sound, played as a tune.
Stage playTune(const Sounds& sounds, Arguments& arguments) {
    const std::string name = arguments.next("a sound");
    // The stage keeps this pointer, which stays good while other sounds join the map, because map
    // entries don't move.
    const Sound* sound = &lookUp(sounds, name, "sound");
    const double stepSeconds = arguments.positive("step", 0.1);
    Phrase phrase;
    for (const std::string& step : arguments.rest()) phrase.append(step, stepSeconds);
    if (phrase.notes.empty()) phrase.append("x", stepSeconds);
    return [=](Signal& signal, const Take& take) {
        for (const Note& note : phrase.notes) {
            // The note sets pitch and length, so those of the outer take are ignored; only its
            // dice are passed on.
            mixInto(signal, sound->play({note.hertz, note.length, take.dice}), note.strength, samplesIn(note.start));
        }
    };
}

/// Another sound, played many times at loose moments and pitches: debris, bubbles, a crowd.
Stage scatter(const Sounds& sounds, Arguments& arguments) {
    const std::string name = arguments.next("a sound");
    const Sound* sound = &lookUp(sounds, name, "sound");
    const Curve pitch = Curve::ofPitches(arguments.next("a pitch"));
    const double count = arguments.positive("count", 8);
    const double seconds = arguments.positive("over", 0.5);
    const double spread = arguments.number("spread", 6);
    const double fade = arguments.number("fade", 12);
    return [=](Signal& signal, const Take& take) {
        // One sample extra, since a progress of exactly 1 reads the entry just past the last.
        const Signal pitches = pitch.trace(samplesIn(seconds) + 1, take.hertz);
        for (int n = 0; n < count; ++n) {
            // Each playing falls at random within its own slot: with a count of 8 over 0.5
            // seconds, n = 2 lands between 0.125 and 0.1875. The cap matters for a fractional
            // count such as 2.5, whose third slot would end at 1.2.
            const double progress = std::min((n + take.dice.between(0, 1)) / count, 1.0);
            const size_t start = samplesIn(progress * seconds);
            const double hertz = pitches[start] * ratioOf(take.dice.between(-spread, spread));
            // Halfway through, with a fade of 12, this lies between -12 and -6 decibels.
            const double gain = gainOf(take.dice.between(-6, 0) - fade * progress);
            mixInto(signal, sound->play({hertz, seconds / count, take.dice}), gain, start);
        }
    };
}

Stage readStage(Arguments& arguments, const Sounds& others) {
    // Built once, on first use. A keyword found in both maps keeps its generator, as merging skips
    // keys already present.
    static const StageMakers kMakers = [] {
        StageMakers makers = generators();
        makers.merge(treatments());
        return makers;
    }();
    const std::string keyword = arguments.next("a stage");
    if (keyword == "play") return playTune(others, arguments);
    if (keyword == "scatter") return scatter(others, arguments);
    return lookUp(kMakers, keyword, "stage")(arguments);
}

/// Blends what lies beyond `length` into the start, so that the last sample leads into the first.
void closeLoop(Signal& signal, size_t length) {
    const size_t overlap = signal.size() - length;
    for (size_t i = 0; i < overlap; ++i) {
        // The first sample becomes the one that followed the last kept sample, so the seam is
        // continuous. An overlap of 4 gives the original start weights of 0, 0.25, 0.5 and 0.75.
        signal[i] = std::lerp(signal[length + i], signal[i], static_cast<float>(i) / overlap);
    }
    signal.resize(length);
}

// A high-pass that takes out constant offset and slow drift, run on the finished mix.
void removeOffset(Signal& signal) {
    constexpr double kLowestHertz = 25;
    Filter filter;
    filter.tune(kLowestHertz, 0.7);
    for (float& sample : signal) sample = filter.step(sample).high;
}

}  // namespace

Sound::Sound(Arguments& arguments)
    : length_(arguments.positive("length", 0)),
      release_(arguments.positive("release", length_ > 0 ? length_ / 8 : 0.05)),
      overlap_(arguments.positive("loop", 0)),
      decibels_(arguments.number("loudness", kEffectDecibels)) {
    // This also rejects a loop with no length, as the length is then 0.
    if (overlap_ > length_) throw Fault("a loop needs a length above its overlap");
}

void Sound::addLayer(const std::string& place, const std::string& line, const Sounds& others) {
    Layer layer{.place = place};
    for (const std::string& link : split(line, "|")) {
        Arguments arguments(wordsOf(link));
        if (layer.stages.empty()) {
            const std::string level = arguments.next("a level");
            // "all" leaves the level empty, which makes the layer treat the mix so far.
            if (level != "all") layer.decibels = parseNumber(level);
        }
        layer.stages.push_back(readStage(arguments, others));
        arguments.expectNoMore();
    }
    // Added only once the whole line has been read, so a fault midway leaves the sound as it was.
    layers_.push_back(std::move(layer));
}

Signal Sound::mix(double seconds, const Take& take) const {
    Signal mix(samplesIn(seconds));
    for (const Layer& layer : layers_) {
        blaming(layer.place, [&] {
            Signal own(mix.size());
            // This tests whether a level was given, not its value, so a layer at 0 decibels still
            // gets its own buffer.
            for (const Stage& stage : layer.stages) stage(layer.decibels ? own : mix, take);
            if (layer.decibels) mixInto(mix, own, gainToReach(*layer.decibels, loudness(own, kLayerWindow)));
        });
    }
    removeOffset(mix);
    return mix;
}

Signal Sound::play(const Take& take) const {
    // A fixed length wins over the held time. Otherwise a note held for 0.4 seconds with a release
    // of 0.05 renders 0.45.
    Signal signal = mix(length_ > 0 ? length_ : take.heldSeconds + release_, take);
    fadeOut(signal, release_);
    return signal;
}

Channels Sound::master(Dice& dice) const {
    const Take take{kPlainHertz, length_, dice};
    // A loop bypasses `play`, whose closing fade would silence the very stretch that is blended
    // into the start.
    Channels channels{overlap_ > 0 ? mix(length_ + overlap_, take) : play(take)};
    Signal& signal = channels[0];
    if (overlap_ > 0) closeLoop(signal, samplesIn(length_));
    // Limiting takes some loudness away, which a second round gives back.
    for (int round = 0; round < 2; ++round) {
        amplify(signal, gainToReach(decibels_, loudness(signal, kEffectWindow)));
        // Limiting comes last in each round, so the ceiling takes precedence over the loudness.
        limit(channels, gainOf(kCeilingDecibels));
    }
    return channels;
}

}  // namespace bake
