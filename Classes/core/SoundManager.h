#pragma once

#include <string>
#include <string_view>

struct SoundManager {
    /// The file of an effect.
    static std::string getName(std::string_view effect);
};

void playEffect(std::string_view effect);
/// The sound of a pressed button.
void playClick();
/// Stops and frees the current track, then loops the new one.
void switchMusic(std::string_view file);

/// The effects that are kept loaded between runs.
struct MenuEffectSet {
    static void preload();
    static void unload();
};

/// The effects that are kept loaded during a run, with the motor's sound.
struct RunEffectSet {
    static constexpr std::string_view kMotor = "car_engine_loop";

    static void preload();
    static void unload();
};
