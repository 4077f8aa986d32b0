// Holds, swipes, tilt and the pause.

#include <cmath>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/play/Car.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/run/PauseMenu.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Side of the two bottom corner squares, in the same units as winSize and the touch locations.
constexpr float kHoldZoneSide = 150;
constexpr float kSwipeLength = 50;

constexpr float kTiltMemory = 0.3f;
constexpr double kTiltPerG = 50;

// The square begins five units below the window's bottom edge, so it reaches up to y = 145.
Rect holdZoneFrom(float left) {
    return {left, -5, kHoldZoneSide, kHoldZoneSide};
}

// Asked again for each finger of a batch, because pauseGame() can set isPaused halfway through and
// the remaining fingers must then be ignored.
bool takesOrders() {
    return !isPaused && !isGameStarting && !gameEnd;
}

// The address is the key in both touchStarts and touchZones. It identifies a finger while it is
// down, and a later touch may get the same one.
std::string identityOf(const Touch* touch) {
    return fmt::format("{}", static_cast<const void*>(touch));
}

}  // namespace

void GameLayer::touchesBegan(Touches touches) {
    car->notTilting();
    // With a layoutFactor of 1 the zone starts 30 below the top edge and runs 70 past it, so a
    // strip 100 wide and 30 high can be hit.
    const Rect pauseZone{0, winSize.height - 30 * layoutFactor, 100 * layoutFactor, 100 * layoutFactor};
    for (const Touch* touch : touches) {
        if (!takesOrders()) return;
        const std::string identity = identityOf(touch);
        touchLocation = touch->location;
        // A finger that lifted while the car was wrecked has left its start behind, perhaps under this address.
        touchStarts->removeObjectForKey(identity);
        touchStarts->addObject(identity, BoxedValue::valueWithCGPoint(touchLocation));

        if (holdZoneFrom(winSize.width - kHoldZoneSide).contains(touchLocation)) {
            holdZone(identity, rightZone);
        } else if (holdZoneFrom(0).contains(touchLocation)) {
            holdZone(identity, leftZone);
        }
        if (pauseZone.contains(touchLocation)) pauseGame();
    }
}

/// The start never moves, so each further move of a swiping finger is a swipe again.
void GameLayer::touchesMoved(Touches touches) {
    for (const Touch* touch : touches) {
        if (!takesOrders()) return;
        const std::string identity = identityOf(touch);
        const auto* start = static_cast<BoxedValue*>(touchStarts->valueForKey(identity));
        const Point way = touch->location - (start ? start->CGPointValue() : Point{});
        // The distance is measured in a straight line and must exceed the limit: a way of (30, 40)
        // is exactly 50 long and is no swipe yet, while (30, 41) is one.
        if (way.length() <= kSwipeLength) continue;
        // A finger that swipes stops steering. Later moves call this again without harm, since its
        // entry is gone by then.
        releaseZone(identity);
        swipe(way);
    }
}

/// A finger lets go even during a pause, or the car would steer by itself afterwards.
void GameLayer::touchesEnded(Touches touches) {
    for (const Touch* touch : touches) {
        const std::string identity = identityOf(touch);
        if (releaseZone(identity) == rightZone) consoleLine("right");
        touchStarts->removeObjectForKey(identity);
        swipeUp = false;
    }
}

// Smooths the readings by keeping 0.3 of the previous value. A steady x of 0.1 gives -5, then
// -6.5, and settles near -7.1.
void GameLayer::accelerationChanged(const Acceleration& acceleration) {
    tilting = static_cast<float>(tilting * kTiltMemory - acceleration.x * kTiltPerG);
}

void GameLayer::holdZone(const std::string& identity, HoldZone zone) {
    (zone == rightZone ? rightHeld : leftHeld) = true;
    touchZones->addObject(identity, BoxedNumber::numberWithInt(zone));
    consoleLine("touch started {} {}", identity, static_cast<int>(zone));
    // Both zones share this time, so a new hold on one side restarts the delay for the other as
    // well.
    touchStartTime = CACurrentMediaTime();
}

/// Gives the zone that the finger held.
GameLayer::HoldZone GameLayer::releaseZone(const std::string& identity) {
    const auto* held = static_cast<BoxedNumber*>(touchZones->valueForKey(identity));
    if (!held) return noZone;
    // The number is copied out before its entry is removed below, as the boxed object may not
    // outlive the entry.
    const auto zone = static_cast<HoldZone>(held->integerValue());
    if (zone == rightZone) {
        rightHeld = false;
        car->notTiltingRight();
    } else {
        leftHeld = false;
        car->notTiltingLeft();
    }
    touchZones->removeObjectForKey(identity);
    return zone;
}

// The longer axis decides, and a tie counts as vertical. A way of (60, -20) goes to the HUD, (20,
// -60) is a swipe down, and one to the left does nothing.
void GameLayer::swipe(Point way) {
    if (std::abs(way.x) > std::abs(way.y)) {
        if (way.x > 0) container().sendActionToHud();
    } else if (way.y < 0) {
        swipeDown = true;
    } else if (!isJumping) {
        swipeUp = true;
    }
}

void GameLayer::steerByHeldZones() {
    // Waiting out the delay leaves a finger time to turn into a swipe before the car leans.
    if (CACurrentMediaTime() - touchStartTime <= holdDelay) return;
    if (leftHeld) car->tiltLeft();
    if (rightHeld) car->tiltRight();
}

void GameLayer::releaseAllZones() {
    // With the entries gone, a finger that lifts later finds nothing in releaseZone() and changes
    // no flag.
    touchZones->removeAllObjects();
    leftHeld = rightHeld = false;
    car->notTilting();
}

void GameLayer::enabletouch(Object*) {
    setTouchEnabled(true);
    runActive = 1;
}

void GameLayer::pauseGame() {
    // The scene is halted before the menu joins the container, so the recursive pause does not
    // reach the menu.
    haltScene();
    const auto menu = make<PauseMenu>();
    menu->init();
    container().add(menu, {.z = kDialogZ});
}

/// Stops the run for a dialog, which resumes it when it closes.
void GameLayer::haltScene() {
    FullLayer::pauseSchedulerAndActionsRecursive(&container());
    car->stopEngineSound();
    isPaused = true;
}
