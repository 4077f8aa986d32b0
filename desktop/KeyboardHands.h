#pragma once

#include <array>
#include <cstddef>

#include "Classes/core/GameApp.h"

enum class Gesture { leanBack, leanForward, jump, dive, wipe, pause };

/// Lets keys stand in for the hands during a run, by making the touches and the tilt that the game understands.
/// Its fingers have negative numbers.
class KeyboardHands {
public:
    void press(Gesture gesture);
    void release(Gesture gesture);
    /// Call it before each frame.
    void update(RunPhase phase);
    /// Lifts every finger, as if all keys were let go.
    void letGo();

private:
    struct Key {
        bool held = false;
        bool struck = false;  ///< pressed since the last frame
        int framesDown = 0;   ///< of its finger; 0 when that is off the screen
    };

    void drive();
    void waitOutPause();
    void putDown(Gesture gesture);
    void lift(Gesture gesture);
    void liftAll();
    void tilt();
    Key& keyOf(Gesture gesture) { return keys[static_cast<std::size_t>(gesture)]; }

    std::array<Key, 6> keys;
};
