/*
 * Turns short effect names into file paths and loads, plays and frees the effects, grouped in one
 * set for the menus and one for a run. Preloading, playing and unloading all build the path with
 * getName(), so the three steps agree on the file. The run set also depends on the shared isI9100
 * flag.
 */
#include "Classes/core/SoundManager.h"

#include <fmt/core.h>

#include <array>
#include <span>

#include "Classes/core/MotorEffectAudio.h"
#include "Classes/core/RunState.h"
#include "engine/audio/Audio.h"

using engine::audio;

namespace {

constexpr std::array kMenuEffects{
    "CLCIKA",
    "6-duke-rough_KRUX",
    "8-grandpa_KRUX",
    "BigWin_01",
    "Bottle_Smash_-_Heavy_04",
    "cheer",
    "coin_counter",
    "coin_magic_03",
    "distance_zombie_counter",
    "main_transition",
    "purchase",
    "record_stamp",
    "selectCar",
    "show_bonus",
    "spin_single1",
    "spin_single2",
    "stunt_item_display",
    "titles_transition",
};

constexpr std::array kRunEffects{
    "squash_01",      "squash_02",      "coin_magic_03", "jump",      "swipeDown",      "car_nitrostart",
    "MegaBoost_01",   "car_perfect",    "car_epic",      "car_great", "crash_03",       "crash_04",
    "car_explode_01", "car_explode_02", "choir",         "fuel_glug", "Truck_Alarm_01", "GateImpact_01",
    "powerup_pickup", "NewRecord_01",   "wiper",         "warning",   "alarm",          "NOTE_A",
    "NOTE_B",         "NOTE_C",         "NOTE_D",        "NOTE_E",    "zap_electric",
};

/// Left out on a device that can hold only a few sounds.
constexpr std::array kExtraRunEffects{
    "zombie_scream", "crash_05", "car_explode_03", "squash_03", "squash_04", "squash_05",
};

void preloadAll(std::span<const char* const> effects) {
    for (const char* effect : effects) audio().preloadEffect(SoundManager::getName(effect));
}

void unloadAll(std::span<const char* const> effects) {
    for (const char* effect : effects) audio().unloadEffect(SoundManager::getName(effect));
}

}  // namespace

// "jump" becomes "android_effect/jump.ogg".
std::string SoundManager::getName(std::string_view effect) {
    return fmt::format("android_effect/{}.ogg", effect);
}

void playEffect(std::string_view effect) {
    audio().playEffect(SoundManager::getName(effect));
}

void playClick() {
    playEffect("CLCIKA");
}

// Called again with the same file, it starts the track over, so a caller that wants the music to
// carry on must check first, as MenuLayer does with its flags.
void switchMusic(std::string_view file) {
    audio().stopMusic();
    audio().playMusic(file);
}

void MenuEffectSet::preload() {
    preloadAll(kMenuEffects);
}

void MenuEffectSet::unload() {
    unloadAll(kMenuEffects);
}

void RunEffectSet::preload() {
    // The motor goes through MotorEffectAudio, not through the engine's effects, so it has no
    // entry in kRunEffects.
    MotorEffectAudio::preloadMotorEffect(SoundManager::getName(kMotor));
    preloadAll(kRunEffects);
    if (!isI9100) preloadAll(kExtraRunEffects);
}

void RunEffectSet::unload() {
    MotorEffectAudio::unloadMotorEffect(SoundManager::getName(kMotor));
    unloadAll(kRunEffects);
    // isI9100 must still have the value it had in preload(); otherwise the extra effects would
    // stay loaded, or be unloaded without having been loaded.
    if (!isI9100) unloadAll(kExtraRunEffects);
}
