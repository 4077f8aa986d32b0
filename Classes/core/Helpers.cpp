/*
 * Defines the global variables of a run and small helpers for time, layout, text and numbers. The
 * variables have static storage, so each starts at zero or false and keeps its value between runs
 * until some code sets it.
 */
#include "Classes/core/Helpers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "Classes/core/RunState.h"

float Time_;
float timeSinceAdShown;
float timeSinceSpinAdShown;
float timeWhenPowerupPanelButtonClicked;
bool firstTimeSpinPlayed;
float distance_;
int currentCoins;
int totalCoins;
int zombiesKills;
bool gameEnd;
bool isPaused;
bool isGameStarting;
bool tutorial;
bool zapperIsActive;
int coinMultiplier;
int coindMagnet;
bool isI9100;
float carLife;
float nosAmount;
bool nosStarted;
bool megaBoostStarted;
int megaBoostCount;
float newAirTime;
std::array<bool, 20> stuntsArray;
float carPositionX, carPositionY;
float carVelocityX, carVelocityY;
float canDrainFuelDistance;
bool isGrounded;
float tilting;
bool swipeUp;
bool swipeDown;
bool isJumping;
int numFootContactsForFrontWheel, numFootContactsForRearWheel;
bool fWheelContact, rWheelContact;
bool carBodyContact;
bool carDestroyContact;
bool zombieBodyHit;
int nBackFlips, nFrontFlips;
bool bFlipAllowed, fFlipAllowed;
engine::Point lastTerrainEnd;
float sign;
int bridgePatternCount;
int flips;
int currentSpin;

float CACurrentMediaTime() {
    // This clock moves only when Time_ is changed, so it stands still whenever nothing advances
    // it.
    return Time_;
}

int UI_USER_INTERFACE_IDIOM() {
    return kPhoneIdiom;
}

float idiomFactor() {
    return UI_USER_INTERFACE_IDIOM() == kTabletIdiom ? 2 : 1;
}

std::string intToString(int value) {
    return std::to_string(value);
}

std::string NumberFormat(int value) {
    constexpr std::size_t kGroup = 3;
    std::string text = intToString(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Counting from the first digit keeps a comma from following the minus sign:
    // -123456 gives -123,456.
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}

int randomBelow(int count) {
    // `count` must not be 0; a positive one gives 0 to count - 1.
    return std::rand() % count;
}

int saturatingSum(int first, int second) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits avoids int overflow, which is undefined: 2147483647 + 1 stays at
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{first} + second, Limits::min(), Limits::max()));
}
