#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/storage/SettingsStore.h"

/// The keys of everything that the game saves.
namespace stored {

inline constexpr std::string_view startingCoin = "startingCoin";        ///< bool: the first-run defaults are written
inline constexpr std::string_view totalCoins = "totalCoins";            ///< int: the balance
inline constexpr std::string_view gamesPlayed = "gamesPlayed";          ///< int: finished runs
inline constexpr std::string_view selectedCar = "selectedCar";          ///< string: a car key
inline constexpr std::string_view controlMethod = "controlMethod";      ///< int: a ControlMethod
inline constexpr std::string_view controlsShown = "controlsShown";      ///< int: starts from the garage or the shop
inline constexpr std::string_view tiltSens = "tiltSens";                ///< float, 0 to 1
inline constexpr std::string_view musicVolume = "MusicVolume";          ///< float, 0 to 1
inline constexpr std::string_view soundVolume = "SoundVolume";          ///< float, 0 to 1
inline constexpr std::string_view tutorialsActive = "tutorialsActive";  ///< bool
inline constexpr std::string_view autoRenewActive = "autoRenewActive";  ///< bool
inline constexpr std::string_view localNotificationsActive = "localNotificationsActive";  ///< bool
inline constexpr std::string_view notFirstTime = "notFirstTime";    ///< bool: the power-ups notice was shown
inline constexpr std::string_view speech = "speech";                ///< bool: the first loading tip was shown
inline constexpr std::string_view spinsLeft = "spinsLeft";          ///< int: 1 while the free spin is there
inline constexpr std::string_view boughtSpins = "boughtSpins";      ///< int
inline constexpr std::string_view jackPot = "jackPot";              ///< int: coins
inline constexpr std::string_view lastDailySpin = "lastDailySpin";  ///< 64-bit int: calendar seconds

/// bool, for a car or an accessory.
std::string isUnlocked(std::string_view itemKey);
/// int: the car's best run in metres.
std::string highDistance(std::string_view carKey);
/// bool, for an accessory.
std::string isTurnedOn(std::string_view accessoryKey);

/// Adds to a stored int and gives the new value, which stops at the largest int. Does not flush.
int add(std::string_view key, int amount);

}  // namespace stored

namespace accessory {
inline constexpr std::string_view fluffyDice = "fluffy_dice";
inline constexpr std::string_view hulaGirl = "Hula_girl";
inline constexpr std::string_view autoWiper = "auto_wiper";
inline constexpr std::string_view scareMe = "SCARE_ME";

bool isOn(std::string_view accessoryKey);
}  // namespace accessory

enum class ControlMethod { notChosen = 0, tap = 1, tilt = 2 };

ControlMethod storedControlMethod();
/// Does not flush.
void storeControlMethod(ControlMethod method);

/// What a new player starts with. Each call writes and flushes only on the very first launch.
struct FirstRunDefaults {
    static constexpr int kCoins = 7000;
    static constexpr int kJackpot = 25000;

    static void writeAll();
    /// Only what the menus cannot do without.
    static void writeEssentials();
};

/// What a slot holds. (PowerUp is the slot itself, on the power-ups page.)
enum class PowerUpId {
    none = 0,
    nitro,
    longNitro,
    fuel,
    revive,
    lightning,
    speed,
    magnet,
    megaMagnet,
    coinsX2,
    coinsX4
};

/// The keys of one of the three power-up slots.
struct PowerUpSlotKeys {
    std::string_view id;        ///< int: a PowerUpId
    std::string_view fraction;  ///< float: 1 when fresh, a quarter less after each finished run
};

inline constexpr std::array<PowerUpSlotKeys, 3> kPowerUpSlots{{
    {"firstPowerUp", "firstPowerupPercent"},
    {"secondPowerUp", "secondPowerupPercent"},
    {"thirdPowerUp", "thirdPowerupPercent"},
}};

/// Whether any slot holds it.
bool isEquipped(PowerUpId powerUp);
