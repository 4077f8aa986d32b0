/*
 * Gives tests access by name to the bool, int and float globals of the run state, and clears that
 * state for a new host. One table of pointers serves both uses, so a scalar added to it can be
 * looked up and is also reset, while values of other types have to be cleared by hand.
 */
#include "tests/support/RunVariables.h"

#include "Classes/core/RunState.h"

const std::map<std::string_view, RunVariable>& runVariables() {
    // Built on the first call and kept for the life of the process. It holds the addresses of the
    // globals, not copies, so a lookup reads or writes the live value.
    static const std::map<std::string_view, RunVariable> variables{
        {"Time_", &Time_},
        {"timeSinceAdShown", &timeSinceAdShown},
        {"timeSinceSpinAdShown", &timeSinceSpinAdShown},
        {"timeWhenPowerupPanelButtonClicked", &timeWhenPowerupPanelButtonClicked},
        {"firstTimeSpinPlayed", &firstTimeSpinPlayed},
        {"distance_", &distance_},
        {"currentCoins", &currentCoins},
        {"totalCoins", &totalCoins},
        {"zombiesKills", &zombiesKills},
        {"gameEnd", &gameEnd},
        {"isPaused", &isPaused},
        {"isGameStarting", &isGameStarting},
        {"tutorial", &tutorial},
        {"zapperIsActive", &zapperIsActive},
        {"coinMultiplier", &coinMultiplier},
        {"coindMagnet", &coindMagnet},
        {"isI9100", &isI9100},
        {"carLife", &carLife},
        {"nosAmount", &nosAmount},
        {"nosStarted", &nosStarted},
        {"megaBoostStarted", &megaBoostStarted},
        {"megaBoostCount", &megaBoostCount},
        {"newAirTime", &newAirTime},
        {"carPositionX", &carPositionX},
        {"carPositionY", &carPositionY},
        {"carVelocityX", &carVelocityX},
        {"carVelocityY", &carVelocityY},
        {"canDrainFuelDistance", &canDrainFuelDistance},
        {"isGrounded", &isGrounded},
        {"tilting", &tilting},
        {"swipeUp", &swipeUp},
        {"swipeDown", &swipeDown},
        {"isJumping", &isJumping},
        {"numFootContactsForFrontWheel", &numFootContactsForFrontWheel},
        {"numFootContactsForRearWheel", &numFootContactsForRearWheel},
        {"fWheelContact", &fWheelContact},
        {"rWheelContact", &rWheelContact},
        {"carBodyContact", &carBodyContact},
        {"carDestroyContact", &carDestroyContact},
        {"zombieBodyHit", &zombieBodyHit},
        {"nBackFlips", &nBackFlips},
        {"nFrontFlips", &nFrontFlips},
        {"bFlipAllowed", &bFlipAllowed},
        {"fFlipAllowed", &fFlipAllowed},
        {"sign", &sign},
        {"bridgePatternCount", &bridgePatternCount},
        {"flips", &flips},
        {"currentSpin", &currentSpin},
    };
    return variables;
}

void resetRunVariables() {
    // The lambda is instantiated for each pointer type, so the empty braces give false, 0 or 0.0f
    // to match.
    for (const auto& [name, variable] : runVariables()) std::visit([](auto* value) { *value = {}; }, variable);
    // These two are not single bool, int or float values, so RunVariable cannot point at them and
    // the loop misses them.
    stuntsArray = {};
    lastTerrainEnd = {};
}
