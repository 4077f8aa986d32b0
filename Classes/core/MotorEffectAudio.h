#pragma once

#include <cstdint>
#include <string>

/// The car's looping engine sound. The platform side owns it; an operation that it lacks does nothing.
struct MotorEffectAudio {
    using SoundId = std::uint32_t;

    static void preloadMotorEffect(const std::string& path);
    static void unloadMotorEffect(const std::string& path);
    /// The id for the calls below; 0 when the platform side cannot play it.
    static SoundId playMotorEffect(const std::string& path, bool loop);
    static void stopMotorEffect(SoundId id);
    static void pauseMotorEffect(SoundId id);
    static void resumeMotorEffect(SoundId id);
    static void setMotorEffectOptions(SoundId id, float pitch, float pan, float gain);
};
