#pragma once

/// A player that levels the car, jumps the gaps and closes tutorial panels, by touch and tilt alone.
class Autopilot {
public:
    enum class Mode {
        off,
        on,
        endless,  ///< it also refuels and saves the car, so the run never ends
    };

    void setMode(Mode newMode) { mode = newMode; }
    /// Looks at the game and sends its input; called before each frame.
    void play();

private:
    Mode mode = Mode::off;
};
