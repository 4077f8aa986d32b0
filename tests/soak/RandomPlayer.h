#pragma once

#include <array>
#include <optional>

#include "tests/soak/Sitting.h"

/// Plays without sense: taps, drags and flings with several fingers, mostly at things on the screen and often within
/// a button's press, between back keys, spells in the background, market answers, tilts and jumps of the clock.
class RandomPlayer {
public:
    explicit RandomPlayer(Sitting& played) : sitting(played), dice(played.dice) {}

    /// Gives one frame's input and runs the frame.
    void playFrame();
    /// Lifts every finger and comes back from the background.
    void letGo();

private:
    /// What one finger is about to do, or doing.
    struct Stroke {
        engine::Point at;
        engine::Point step;  ///< each frame
        int delay = 0;       ///< frames until it lands
        int frames = 0;      ///< from landing to lifting; 0 lifts it in the same frame
        bool landed = false;
    };

    void act();
    void moveFingers();
    void begin(const Stroke& stroke);
    engine::Point anywhere();
    engine::Point target();

    void tap();
    void tapInABurst();
    void tapTwice();
    void drag();
    void hold();
    void pressBack();
    void goToBackground();
    void answerMarket();
    void jumpTheClock();
    void tilt();
    void rest();

    Sitting& sitting;
    Dice& dice;
    std::array<std::optional<Stroke>, 5> fingers;
    int framesToNextAct = 0;
    int framesInBackground = 0;
    /// Only then does it touch the footer or the pause sign; otherwise no page or run would last long.
    bool restless = false;
};
