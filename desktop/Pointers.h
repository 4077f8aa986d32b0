#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/Geometry.h"

/// Hands the mouse and real fingers to the engine as touches, with at most one move each per frame.
/// Small moves are saved up until they make one that scrolls a list, so a slow drag is not taken for a tap.
class Pointers {
public:
    /// A device, and a finger on it.
    using Id = std::pair<std::int64_t, std::int64_t>;

    /// A press outside the game's picture is no touch.
    void press(Id id, engine::Point location);
    void move(Id id, engine::Point location);
    void release(Id id);
    /// Sends the moves gathered since the last frame.
    void update();
    /// For when the engine has cancelled the touches.
    void forget() { held.clear(); }

private:
    struct Pointer {
        void sendMove();

        int finger = 0;
        engine::Point sent;
        engine::Point latest;
    };

    std::map<Id, Pointer> held;
    int lastFinger = 0;
};
