#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

/// Something that no way of playing may bring about.
struct SoakFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Looks the game over between frames. It throws SoakFailure on a negative balance, a number that is not finite,
/// a missing picture or sound, screens stacked by mistake, and a screen that stays deaf to touches.
class Watchdog {
public:
    void inspect();

    void note(std::string event) { seen.insert(std::move(event)); }
    /// The screens that have been in front, "revive" once a wreck has been brought back, and whatever was noted.
    const std::set<std::string>& visited() const { return seen; }

private:
    void followScreen(const std::vector<engine::Layer*>& screens);

    std::set<std::string> seen;
    std::string front;
    int inspections = 0;
    int deafFrames = 0;
    bool wrecked = false;
};
