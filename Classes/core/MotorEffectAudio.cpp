/*
 * Forwards each engine sound operation to the platform side as a named call with a list of untyped
 * values. The public methods only pass on to the helpers above them, which do the conversion. A
 * sound's life runs from playMotorEffect(), whose id the later calls need, to stopMotorEffect().
 * No state is kept here, so the caller has to remember the id.
 */
#include "Classes/core/MotorEffectAudio.h"

#include "platform/Methods.h"

using namespace platform;
using SoundId = MotorEffectAudio::SoundId;

namespace {

void preloadMotorEffectJNI(const std::string& path) {
    callStatic(method::preloadMotorEffect, {path});
}

void unloadMotorEffectJNI(const std::string& path) {
    callStatic(method::unloadMotorEffect, {path});
}

SoundId playMotorEffectJNI(const std::string& path, bool loop) {
    const Value result = callStatic(method::playMotorEffect, {path, loop});
    // Any answer but an int gives null here and so the id 0.
    const int* id = std::get_if<int>(&result);
    return id ? static_cast<SoundId>(*id) : 0;
}

void stopMotorEffectJNI(SoundId id) {
    // The id travels as an int, as it arrived; the cast to unsigned and back keeps its value.
    callStatic(method::stopMotorEffect, {static_cast<int>(id)});
}

void pauseMotorEffectJNI(SoundId id) {
    callStatic(method::pauseMotorEffect, {static_cast<int>(id)});
}

void resumeMotorEffectJNI(SoundId id) {
    callStatic(method::resumeMotorEffect, {static_cast<int>(id)});
}

void setMotorEffectOptionsJNI(SoundId id, float pitch, float pan, float gain) {
    // The values carry no names, so their order is part of the call: id, pitch, pan, gain.
    callStatic(method::setMotorEffectOptions, {static_cast<int>(id), pitch, pan, gain});
}

}  // namespace

void MotorEffectAudio::preloadMotorEffect(const std::string& path) {
    preloadMotorEffectJNI(path);
}

void MotorEffectAudio::unloadMotorEffect(const std::string& path) {
    unloadMotorEffectJNI(path);
}

SoundId MotorEffectAudio::playMotorEffect(const std::string& path, bool loop) {
    return playMotorEffectJNI(path, loop);
}

void MotorEffectAudio::stopMotorEffect(SoundId id) {
    stopMotorEffectJNI(id);
}

void MotorEffectAudio::pauseMotorEffect(SoundId id) {
    pauseMotorEffectJNI(id);
}

void MotorEffectAudio::resumeMotorEffect(SoundId id) {
    resumeMotorEffectJNI(id);
}

void MotorEffectAudio::setMotorEffectOptions(SoundId id, float pitch, float pan, float gain) {
    setMotorEffectOptionsJNI(id, pitch, pan, gain);
}
