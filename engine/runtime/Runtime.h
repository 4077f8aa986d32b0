#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/base/Geometry.h"

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the GL surface is ready.
    virtual bool startUp() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// What a host hands to the engine besides a current GL context, input and time.
struct HostSetup {
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    Size framePixels;
    AudioOutput audioOutput = AudioOutput::device;
    unsigned randomSeed = 0;
    /// Seconds since 1970.
    std::function<std::int64_t()> calendar;
};

/// The running engine: while it lives, director(), settings(), audio() and the other services exist.
/// There is one at a time, and it must go before its GL context does.
class Runtime {
public:
    /// Throws std::runtime_error, with a line for the player, when there is no data folder or the save is in use.
    explicit Runtime(HostSetup setup);
    /// Tears the scenes and the application down and flushes the settings.
    ~Runtime();

    bool launch(std::unique_ptr<Application> application);
    /// Runs one frame without drawing it; nothing happens while the animation is stopped.
    void update(float seconds);
    void draw();
    /// Cancels the touches, tells the application and flushes the settings. A second call does nothing.
    void enterBackground();
    void enterForeground();

    struct Services;

private:
    std::unique_ptr<Services> services;
    std::unique_ptr<Application> game;
    bool inBackground = false;
};

}  // namespace engine
