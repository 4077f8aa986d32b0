/*
 * Plays effects, loops and music through OpenAL. Effects and loops share one list of voices: a
 * start takes the decoded buffer from a cache, makes room in the list, then sets up and plays a
 * new source. Music bypasses the list and has a stream of its own, which update() must keep
 * supplied. The mixer declares its output first, so that it is destroyed after the sources and
 * buffers.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <optional>

#include "engine/audio/MusicStream.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kVoiceCount = 32;
// Marks a single effect. Loop ids begin at 1, because playLoop() increments the counter before
// using it.
constexpr Audio::LoopId kNoLoop = 0;

/// Null for a file that cannot be played.
using Effect = std::shared_ptr<SoundBuffer>;

Effect decodeEffect(std::string_view file) {
    const std::unique_ptr<SoundFile> sound = SoundFile::open(file);
    if (!sound) return nullptr;
    std::vector<float> samples;
    while (sound->readPiece(samples)) continue;
    if (samples.empty()) return nullptr;
    auto effect = std::make_shared<SoundBuffer>();
    effect->fill(samples, *sound);
    return effect;
}

// The comparison also turns NaN into 0. A volume of -1 gives 0, 0.4 stays and 3 gives 1.
float usableVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// An effect or a loop under way. It is heard only while neither of its two pauses holds.
struct Voice {
    void applyPauses() { source.setPaused(pausedAlone || pausedWithAll); }

    Effect effect;
    // Declared after the effect so that it is destroyed first: OpenAL will not delete a buffer
    // that a source still holds.
    SoundSource source;
    Audio::LoopId loop = kNoLoop;
    float gain = 1;
    bool pausedAlone = false;
    bool pausedWithAll = false;
};

}  // namespace

struct Audio::Mixer {
    explicit Mixer(AudioOutput kind) : output(kind) {}

    // A failed decode is stored as null, so a bad file is not decoded again at each start. Map
    // entries do not move, so the reference outlasts later additions.
    const Effect& load(std::string_view file) {
        const auto loaded = effects.find(file);
        return loaded != effects.end() ? loaded->second : effects.emplace(file, decodeEffect(file)).first->second;
    }

    // Ended voices stay in the list until it is full and are then cleared together. If all 32 are
    // still under way, paused ones included, the oldest effect goes, or the oldest loop when there
    // are only loops.
    void makeRoom() {
        if (voices.size() < kVoiceCount) return;
        voices.remove_if([](const Voice& voice) { return voice.source.hasEnded(); });
        if (voices.size() < kVoiceCount) return;
        const auto oldestEffect = std::ranges::find(voices, kNoLoop, &Voice::loop);
        voices.erase(oldestEffect != voices.end() ? oldestEffect : voices.begin());
    }

    void start(std::string_view file, LoopId loop, bool repeats) {
        const Effect& effect = load(file);
        if (!effect) return;
        makeRoom();
        Voice& voice = voices.emplace_back();
        // Shares ownership, so a single effect keeps its buffer after unloadEffect() drops the
        // cache entry.
        voice.effect = effect;
        voice.loop = loop;
        voice.source.setGain(effectsVolume);
        alSourcei(voice.source.id(), AL_BUFFER, static_cast<ALint>(effect->id()));
        alSourcei(voice.source.id(), AL_LOOPING, repeats);
        alSourcePlay(voice.source.id());
    }

    Voice* findLoop(LoopId id) {
        const auto voice = std::ranges::find(voices, id, &Voice::loop);
        // Without the test against kNoLoop, an id of 0 would match the first single effect.
        return id != kNoLoop && voice != voices.end() ? &*voice : nullptr;
    }

    void setLoopPaused(LoopId id, bool paused) {
        Voice* voice = findLoop(id);
        if (!voice) return;
        voice->pausedAlone = paused;
        voice->applyPauses();
    }

    void setAllPaused(bool paused) {
        for (Voice& voice : voices) {
            voice.pausedWithAll = paused;
            voice.applyPauses();
        }
    }

    SoundOutput output;
    std::map<std::string, Effect, std::less<>> effects;
    std::list<Voice> voices;  ///< the oldest first
    std::optional<MusicStream> music;
    LoopId lastLoop = kNoLoop;
    float effectsVolume = 1;
    float musicVolume = 1;
};

Audio::Audio(AudioOutput output) : mixer(std::make_unique<Mixer>(output)) {}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view file) {
    mixer->load(file);
}

void Audio::unloadEffect(std::string_view file) {
    const auto loaded = mixer->effects.find(file);
    if (loaded == mixer->effects.end()) return;
    // Comes before the erase, because the lambda still reads the cache entry.
    mixer->voices.remove_if(
        [&](const Voice& voice) { return voice.loop != kNoLoop && voice.effect == loaded->second; });
    mixer->effects.erase(loaded);
}

bool Audio::isEffectLoaded(std::string_view file) const {
    return mixer->effects.contains(file);
}

void Audio::playEffect(std::string_view file) {
    logLine("effect {}", file);
    mixer->start(file, kNoLoop, false);
}

void Audio::stopAllEffects() {
    mixer->voices.clear();
}

void Audio::pauseAllEffects() {
    mixer->setAllPaused(true);
}

void Audio::resumeAllEffects() {
    mixer->setAllPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    mixer->effectsVolume = usableVolume(volume);
    for (Voice& voice : mixer->voices) voice.source.setGain(voice.gain * mixer->effectsVolume);
}

Audio::LoopId Audio::playLoop(std::string_view file, bool repeats) {
    logLine("loop {}", file);
    // The number is used up even if the file cannot be played; the id then matches no voice, and
    // later calls with it do nothing.
    mixer->start(file, ++mixer->lastLoop, repeats);
    return mixer->lastLoop;
}

void Audio::pauseLoop(LoopId id) {
    mixer->setLoopPaused(id, true);
}

void Audio::resumeLoop(LoopId id) {
    mixer->setLoopPaused(id, false);
}

void Audio::stopLoop(LoopId id) {
    mixer->voices.remove_if([stopped = mixer->findLoop(id)](const Voice& voice) { return &voice == stopped; });
}

void Audio::setLoopOptions(LoopId id, float pitch, float pan, float gain) {
    Voice* voice = mixer->findLoop(id);
    if (!voice) return;
    voice->gain = gain;
    voice->source.setGain(gain * mixer->effectsVolume);
    alSourcef(voice->source.id(), AL_PITCH, pitch);
    // On a half circle in front of the listener, so that the distance stays the same.
    const float across = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.6 gives (0.6, 0, -0.8), which is at distance 1. The clamp also keeps the value
    // under the root from going negative.
    alSource3f(voice->source.id(), AL_POSITION, across, 0, -std::sqrt(1 - across * across));
}

void Audio::playMusic(std::string_view file) {
    logLine("music {}", file);
    stopMusic();
    if (auto track = SoundFile::open(file)) mixer->music.emplace(std::move(track), mixer->musicVolume);
}

void Audio::stopMusic() {
    mixer->music.reset();
}

void Audio::pauseMusic() {
    if (mixer->music) mixer->music->setPaused(true);
}

void Audio::resumeMusic() {
    if (mixer->music) mixer->music->setPaused(false);
}

void Audio::setMusicVolume(float volume) {
    mixer->musicVolume = usableVolume(volume);
    if (mixer->music) mixer->music->setVolume(mixer->musicVolume);
}

void Audio::update() {
    if (mixer->music) mixer->music->feed();
}

std::vector<float> Audio::render(float seconds) {
    // A sixtieth of a second: 735 frames of two samples, so 1470. Half a second is 44100 samples
    // and takes 30 rounds, with the music fed before each.
    constexpr std::size_t kSamplesPerUpdate = 2 * kLoopbackRate / 60;
    std::vector<float> samples(2 * static_cast<std::size_t>(seconds * kLoopbackRate));
    for (std::span<float> rest = samples; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), kSamplesPerUpdate);
        update();
        mixer->output.render(rest.first(count));
        rest = rest.subspan(count);
    }
    return samples;
}

}  // namespace engine
