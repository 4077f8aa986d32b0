#pragma once

#include <random>
#include <span>

#include "tests/drive/Autopilot.h"
#include "tests/soak/Watchdog.h"
#include "tests/support/TestHost.h"

/// The tester's own randomness, apart from the game's. A seed gives the same draws with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }
    bool oneIn(int times) { return between(1, times) == 1; }
    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937 generator;
};

/// One launch of the game on an empty save, with a watchdog on every frame and a frame drawn now and then.
/// The seed decides all of it, the art size included.
class Sitting {
public:
    explicit Sitting(unsigned seed);

    /// Touches the middle of the frontmost sprite whose frame's name begins so; false when none shows.
    bool touch(std::string_view frame);
    /// Runs until the screen is in front; throws SoakFailure when that takes longer.
    void awaitScreen(std::string_view name, double seconds);
    /// Starts a run without the loading screen.
    void jumpIntoRun();
    long frames() const { return frameCount; }

    TemporaryFolder save;
    TestHost host;
    Dice dice;
    Autopilot autopilot;
    Watchdog watchdog;

private:
    void beforeFrame();

    long frameCount = 0;
};
