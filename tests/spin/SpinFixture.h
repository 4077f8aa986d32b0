#pragma once

#include "Classes/core/StoredSettings.h"
#include "tests/support/GameTest.h"

/// A new player, with the fingers to turn the wheel. Angles are degrees, clockwise.
class SpinFixture : public GameTest {
protected:
    static constexpr int kDay = 86400;
    static constexpr int kStartingCoins = 7000;
    static constexpr engine::Point kAxle{325, 180};

    SpinFixture() { launch(); }

    static int storedInt(std::string_view key) { return engine::settings().getInt(key); }
    static engine::Sprite& wheel() { return *spritesShowing("wheel_ds.png").at(0); }
    /// The point of the rim at the angle from three o'clock.
    static engine::Point rim(float angle);

    /// Opens the wheel's page on a player who last spun just now.
    void openWheelWith(int freeSpins, int boughtSpins);
    /// Turns the wheel by the angle in one frame, and lifts the finger.
    void flick(float angle);
    /// Flings the wheel so that it stops with the pointer at the angle from the wheel's own nine o'clock, and waits.
    void spinTo(float angle);
    void waitForPayout();
    void collectPrize();
    const auto& reminders() { return host->platform().pendingReminders(); }
};
