#pragma once

#include "engine/base/Geometry.h"

class Car;

/// A player for tests. It levels the car for each landing, hops for nitro, jumps gaps and closes tutorial panels,
/// by touch and tilt alone. It does nothing outside a run.
class Autopilot {
public:
    enum class Mode {
        off,
        on,
        endless,  ///< also refuels and saves the car, so the run never ends
    };

    void setMode(Mode wanted);
    /// Call it before every frame.
    void play();

private:
    enum class Hold { none, left, right };

    void steer(const Car& car, float angle);
    void hold(Hold side);
    void swipe(engine::Point way);
    void letGo();

    Mode mode = Mode::off;
    Hold held = Hold::none;
    bool swiping = false;
};
