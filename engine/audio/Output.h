#pragma once

// OpenAL's objects, each with an owner.

#include <AL/al.h>
#include <AL/alc.h>

#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"

namespace engine {

/// The device with its context. Buffers and sources need one, and must go before it does.
class SoundOutput {
public:
    explicit SoundOutput(AudioOutput output);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// For the loopback output: fills the span with left and right samples in turn.
    void render(std::span<float> samples);

private:
    bool openDevice();
    void openLoopback();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class SoundBuffer {
public:
    SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    ALuint id() const { return handle; }
    /// The samples are in the format of `origin`.
    void fill(std::span<const float> samples, const SoundFile& origin);

private:
    ALuint handle = 0;
};

/// It must go before the buffers that it plays.
class SoundSource {
public:
    SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    ~SoundSource();

    ALuint id() const { return handle; }
    ALint read(ALenum property) const;
    bool hasEnded() const { return read(AL_SOURCE_STATE) == AL_STOPPED; }
    /// Pauses it or lets it go on; one that has ended stays so.
    void setPaused(bool paused);
    void setGain(float gain);

private:
    ALuint handle = 0;
};

}  // namespace engine
