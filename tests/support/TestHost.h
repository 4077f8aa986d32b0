#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "desktop/InProcessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/HeadlessGl.h"

/// A new folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// The folder of the running program, which is the build folder.
std::filesystem::path programFolder();

/// Runs the real library without a display or a sound device, in steps of 1/60 s, as fast as it can.
class TestHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    struct Options {
        std::filesystem::path save;
        std::filesystem::path data = programFolder() / "data";
        int width = 960;
        int height = 640;
        unsigned seed = 1;
        std::int64_t now = 1'800'000'000;  ///< calendar seconds at the start
        bool drawEveryFrame = false;
    };

    /// Starts the engine, with no game in it yet.
    explicit TestHost(const Options& options);

    /// Starts the game as a player does, at the splash.
    void launchGame();

    void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after the time.
    bool until(const std::function<bool()>& condition, double seconds = 120);

    // Each is one event, then one frame. Positions are design points.
    void down(int finger, engine::Point at);
    void move(int finger, engine::Point to);
    void up(int finger);
    void tap(engine::Point at);
    void back();
    /// False when no purchase waits.
    bool answerMarket(platform::PurchaseOutcome outcome);

    void tilt(double x);
    void enterBackground() { runtime.enterBackground(); }
    void enterForeground() { runtime.enterForeground(); }
    /// Calendar time also runs with the frames.
    void advanceCalendar(std::int64_t seconds) { calendarStart += seconds; }

    void draw() { runtime.draw(); }
    /// Draws the frame and reads it back.
    Screenshot screenshot();
    InProcessPlatform& platform() { return platformSide; }

    /// Called before each frame; an autopilot plays from here.
    std::function<void()> beforeFrame;

private:
    std::int64_t calendarStart;
    std::int64_t frameCount = 0;
    bool drawsEveryFrame;
    HeadlessGl gl;
    InProcessPlatform platformSide;
    engine::Runtime runtime;
};
