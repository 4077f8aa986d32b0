#include "desktop/KeyboardHands.h"

#include <algorithm>

#include "engine/input/Input.h"

using namespace engine;

namespace {

/// Clear of the run's touch zones and of the pause menu's buttons.
constexpr Point kFreeSpot{10, 220};
constexpr Point kResumeButton{170, 140};
constexpr float kSwipeLength = 60;
constexpr int kTappingFinger = -100;
/// In g; it turns the car about as fast as a held corner does.
constexpr double kTilt = 0.4;

struct Motion {
    Gesture gesture;
    Point start;
    Point swipe;
    /// A finger stays at least this long, so that the game notices even the briefest key stroke.
    int leastFrames = 1;
    /// Whether a key that is already down takes effect when driving begins.
    bool lasts = false;
};

/// In the order of Gesture.
constexpr std::array kMotions{
    Motion{.gesture = Gesture::leanBack, .start = {40, 40}, .leastFrames = 3, .lasts = true},
    Motion{.gesture = Gesture::leanForward, .start = {440, 40}, .leastFrames = 3, .lasts = true},
    Motion{.gesture = Gesture::jump, .start = kFreeSpot, .swipe = {0, kSwipeLength}, .leastFrames = 3},
    Motion{.gesture = Gesture::dive, .start = kFreeSpot, .swipe = {0, -kSwipeLength}},
    Motion{.gesture = Gesture::wipe, .start = kFreeSpot, .swipe = {kSwipeLength, 0}},
    Motion{.gesture = Gesture::pause, .start = {20, 305}},
};

int fingerOf(Gesture gesture) {
    return -1 - static_cast<int>(gesture);
}

}  // namespace

void KeyboardHands::press(Gesture gesture) {
    keyOf(gesture).held = keyOf(gesture).struck = true;
}

void KeyboardHands::release(Gesture gesture) {
    keyOf(gesture).held = false;
}

void KeyboardHands::update(RunPhase phase) {
    if (phase == RunPhase::driving) {
        drive();
    } else {
        liftAll();
    }
    if (phase == RunPhase::paused) waitOutPause();
    for (Key& key : keys) key.struck = false;
    tilt();
}

void KeyboardHands::letGo() {
    liftAll();
    keys = {};
    tilt();
}

void KeyboardHands::drive() {
    // Lifting comes first, since any finger that lifts takes back a jump that has not happened yet.
    for (const Motion& motion : kMotions) {
        Key& key = keyOf(motion.gesture);
        if (key.framesDown == 0) continue;
        if (key.struck || (!key.held && key.framesDown >= motion.leastFrames)) {
            lift(motion.gesture);
        } else {
            key.framesDown = std::min(key.framesDown + 1, motion.leastFrames);
        }
    }
    for (const Motion& motion : kMotions) {
        const Key& key = keyOf(motion.gesture);
        if (key.framesDown == 0 && (key.struck || (key.held && motion.lasts))) putDown(motion.gesture);
    }
}

/// Any tap closes a tutorial panel; only that of the pause key lands on the pause menu's way back.
void KeyboardHands::waitOutPause() {
    if (std::ranges::none_of(keys, &Key::struck)) return;
    input().fingerDown(kTappingFinger, keyOf(Gesture::pause).struck ? kResumeButton : kFreeSpot);
    input().fingerUp(kTappingFinger);
}

void KeyboardHands::putDown(Gesture gesture) {
    const Motion& motion = kMotions[static_cast<std::size_t>(gesture)];
    keyOf(gesture).framesDown = 1;
    input().fingerDown(fingerOf(gesture), motion.start);
    if (motion.swipe != Point{}) input().fingerMoved(fingerOf(gesture), motion.start + motion.swipe);
}

void KeyboardHands::lift(Gesture gesture) {
    keyOf(gesture).framesDown = 0;
    input().fingerUp(fingerOf(gesture));
}

void KeyboardHands::liftAll() {
    for (const Motion& motion : kMotions) {
        if (keyOf(motion.gesture).framesDown > 0) lift(motion.gesture);
    }
}

/// The car heeds either the corners or the tilt, so leaning makes both.
void KeyboardHands::tilt() {
    const int lean = (keyOf(Gesture::leanForward).framesDown > 0) - (keyOf(Gesture::leanBack).framesDown > 0);
    input().setAcceleration({.x = lean * kTilt});
}
