/*
 * Reads and writes the saved game through the settings store. Keys that belong to one item are
 * built from the item's key and a suffix. The startingCoin flag marks the defaults as written, and
 * both writers stop when they find it set.
 */
#include "Classes/core/StoredSettings.h"

#include <algorithm>

#include "Classes/core/Helpers.h"

using engine::settings;

namespace {

void writeEssentialDefaults() {
    settings().setBool(stored::startingCoin, true);
    settings().setInt(stored::totalCoins, FirstRunDefaults::kCoins);
    settings().setBool(stored::autoRenewActive, true);
    settings().setInt(stored::spinsLeft, 1);
    settings().setInt(stored::jackPot, FirstRunDefaults::kJackpot);
    settings().setFloat(stored::musicVolume, 1);
    settings().setFloat(stored::soundVolume, 1);
    settings().setFloat(stored::tiltSens, 0.5f);
}

}  // namespace

// "fluffy_dice" gives "fluffy_diceIsUnlocked". The suffix is part of the saved data, so a new one
// would lose what players have unlocked.
std::string stored::isUnlocked(std::string_view itemKey) {
    return std::string(itemKey) + "IsUnlocked";
}

std::string stored::highDistance(std::string_view carKey) {
    return std::string(carKey) + "highDistance";
}

std::string stored::isTurnedOn(std::string_view accessoryKey) {
    return std::string(accessoryKey) + "IsTurnedOn";
}

int stored::add(std::string_view key, int amount) {
    const int sum = saturatingSum(settings().getInt(key), amount);
    settings().setInt(key, sum);
    return sum;
}

bool accessory::isOn(std::string_view accessoryKey) {
    return settings().getBool(stored::isTurnedOn(accessoryKey));
}

ControlMethod storedControlMethod() {
    return static_cast<ControlMethod>(settings().getInt(stored::controlMethod));
}

// The enumerator's number is what gets saved, so renumbering ControlMethod would change the
// meaning of stored choices.
void storeControlMethod(ControlMethod method) {
    settings().setInt(stored::controlMethod, static_cast<int>(method));
}

// Has to run before writeEssentials() on a first launch: once that has set startingCoin, this
// returns early and the tutorial and notification flags are not written.
void FirstRunDefaults::writeAll() {
    if (settings().getBool(stored::startingCoin)) return;
    writeEssentialDefaults();
    settings().setBool(stored::tutorialsActive, true);
    settings().setInt(stored::gamesPlayed, 0);
    settings().setBool(stored::localNotificationsActive, true);
    settings().flush();
}

void FirstRunDefaults::writeEssentials() {
    if (settings().getBool(stored::startingCoin)) return;
    writeEssentialDefaults();
    settings().flush();
}

// Asked for PowerUpId::none, it tells whether a slot is empty.
bool isEquipped(PowerUpId powerUp) {
    return std::ranges::any_of(kPowerUpSlots, [powerUp](const PowerUpSlotKeys& slot) {
        return settings().getInt(slot.id) == static_cast<int>(powerUp);
    });
}
