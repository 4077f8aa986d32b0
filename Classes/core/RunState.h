#pragma once

// The state that the car, the terrain, the HUD and the menus share. Main thread only.
// Nothing clears it as a whole: each owner resets its own variables when a run is built.

#include <array>

#include "engine/base/Geometry.h"

// Clock and advertisements, in seconds of the game clock.
extern float Time_;  ///< the game clock: it runs only while the play layer or the menu layer ticks
extern float timeSinceAdShown;
extern float timeSinceSpinAdShown;
extern float timeWhenPowerupPanelButtonClicked;
extern bool firstTimeSpinPlayed;  ///< no prize has been taken since the menu scene was built

// Progress of the run.
extern float distance_;   ///< metres
extern int currentCoins;  ///< earned in this run
extern int totalCoins;    ///< 0 during a run; on the results screen, the balance before banking
extern int zombiesKills;
extern bool gameEnd;
extern bool isPaused;
extern bool isGameStarting;  ///< the car is still driving out of the impound yard
extern bool tutorial;
extern bool zapperIsActive;
extern int coinMultiplier;  ///< 1, 2 or 4
extern int coindMagnet;     ///< reach in metres: 0, 4 or 8
extern bool isI9100;        ///< the device can hold only a few sounds

// The car.
extern float carLife;    ///< fuel, 0 to 100
extern float nosAmount;  ///< nitro; 100 fills the gauge
extern bool nosStarted;
extern bool megaBoostStarted;  ///< cleared by the HUD once it has queued the stamp
extern int megaBoostCount;
extern float newAirTime;                  ///< seconds in the air; kept after the landing
extern std::array<bool, 20> stuntsArray;  ///< by Stunt; set by the car, cleared by the HUD
extern float carPositionX, carPositionY;  ///< metres
extern float carVelocityX, carVelocityY;  ///< metres per second
extern float canDrainFuelDistance;        ///< points; where the opening ground ends
extern bool isGrounded;
extern float tilting;  ///< the filtered accelerometer

// Gestures waiting for the car.
extern bool swipeUp;
extern bool swipeDown;
extern bool isJumping;

// Contacts.
extern int numFootContactsForFrontWheel, numFootContactsForRearWheel;
extern bool fWheelContact, rWheelContact;
extern bool carBodyContact;
extern bool carDestroyContact;  ///< the roof touches the ground
extern bool zombieBodyHit;      ///< a zombie has been run over in this frame

// Flips of the current jump.
extern int nBackFlips, nFrontFlips;
extern bool bFlipAllowed, fFlipAllowed;

// The terrain.
extern engine::Point lastTerrainEnd;  ///< points
extern float sign;                    ///< direction of the next hill, 1 or -1
extern int bridgePatternCount;
extern int flips;
extern int currentSpin;

/// The entries of stuntsArray that are in use.
struct Stunt {
    enum Index : int { perfect = 9, epic, great, messy, bad, megaBoost };
};

/// The names that pass through the notification centre.
namespace notice {
inline constexpr const char* transitionTimeSky = "transitionTimeSky";
inline constexpr const char* warningPoint = "warningPoint";
inline constexpr const char* reviveCar = "ReviveCar";
inline constexpr const char* enableTouch = "enabletouch";
}  // namespace notice
