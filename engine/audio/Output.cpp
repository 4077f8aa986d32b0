/*
 * Wraps OpenAL's device, buffers and sources in owning objects. SoundOutput opens the default
 * device or falls back to a loopback one, then makes its context current. Buffer and source calls
 * act on the current context, so the output must be built before them.
 */
#include "engine/audio/Output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/QuietScope.h"

namespace engine {
namespace {

// OpenAL's default limit is 1, which would cut off a loop's gain of, say, 2.
constexpr float kLoudestGain = 4;
/// The game applies no effects, and each voice of the library keeps room for every send that it allows.
constexpr ALCint kNoSends = 0;

}  // namespace

SoundOutput::SoundOutput(AudioOutput output) {
    // A loopback that nobody renders is silence, so nothing else has to know that there is no device.
    if (output == AudioOutput::loopback) {
        openLoopback();
    } else if (!openDevice()) {
        warn("There is no sound device, so the game runs silent.");
        openLoopback();
    }
    alcMakeContextCurrent(context);
}

SoundOutput::~SoundOutput() {
    // A context must not be current when it is destroyed, and the device can close only once its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool SoundOutput::openDevice() {
    // Pairs of attribute and value, ended by a 0.
    constexpr std::array<ALCint, 5> kPlainStereo{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, kNoSends, 0};
    const QuietScope quiet;
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    context = alcCreateContext(device, kPlainStereo.data());
    // Closed here, because openLoopback() then overwrites the pointer.
    if (!context) alcCloseDevice(device);
    return context != nullptr;
}

void SoundOutput::openLoopback() {
    constexpr std::array<ALCint, 9> kFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Audio::kLoopbackRate,
                                            ALC_MAX_AUXILIARY_SENDS,  kNoSends,        0};
    const QuietScope quiet;
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    context = alcCreateContext(device, kFormat.data());
}

void SoundOutput::render(std::span<float> samples) {
    // The library counts frames, not samples: 1470 floats are 735 stereo frames.
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

SoundBuffer::SoundBuffer() {
    alGenBuffers(1, &handle);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &handle);
}

void SoundBuffer::fill(std::span<const float> samples, const SoundFile& origin) {
    // Sixteen bits sound the same in half the memory.
    std::vector<std::int16_t> narrow(samples.size());
    std::ranges::transform(samples, narrow.begin(), [](float sample) {
        // Limits before scaling, as a larger value would not fit: 1.5 becomes 32767, and 0.5
        // becomes 16383.
        return static_cast<std::int16_t>(std::fmin(std::fmax(sample, -1.0f), 1.0f) *
                                         std::numeric_limits<std::int16_t>::max());
    });
    // SoundFile::open() rejects more than two channels, so whatever is not mono is stereo.
    const ALenum format = origin.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(handle, format, narrow.data(), static_cast<ALsizei>(std::span(narrow).size_bytes()), origin.rate());
}

SoundSource::SoundSource() {
    alGenSources(1, &handle);
    alSourcef(handle, AL_MAX_GAIN, kLoudestGain);
    alSource3f(handle, AL_POSITION, 0, 0, -1);
}

SoundSource::~SoundSource() {
    alDeleteSources(1, &handle);
}

ALint SoundSource::read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(handle, property, &value);
    return value;
}

void SoundSource::setPaused(bool paused) {
    if (paused) {
        alSourcePause(handle);
    } else if (read(AL_SOURCE_STATE) == AL_PAUSED) {
        // Only a paused source goes on from where it stood; playing one that is under way or has
        // ended would start it from the beginning.
        alSourcePlay(handle);
    }
}

void SoundSource::setGain(float gain) {
    alSourcef(handle, AL_GAIN, gain);
}

}  // namespace engine
