/*
 * Owns the engine's services for the life of one Runtime and serves them to the other code through
 * free functions such as director() and input(). Those functions read `current`, so they must not
 * be called before the constructor has set it or after the destructor has cleared it. The host
 * launches an application, then calls update() and draw() for its frames and reports moves to the
 * background and back.
 */
#include "engine/runtime/Runtime.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/base/DataFiles.h"
#include "engine/base/Environment.h"
#include "engine/base/Notifications.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

// Members are built in this order and destroyed in reverse, so the director and its scenes go
// before the scheduler, input and caches. Their constructors must not call the free functions, as
// `current` is still null then.
struct Runtime::Services {
    explicit Services(HostSetup setup)
        : calendar(std::move(setup.calendar)),
          random(setup.randomSeed),
          dataFiles(setup.dataFolder),
          settings(setup.saveFolder),
          audio(setup.audioOutput) {}

    std::function<std::int64_t()> calendar;
    std::mt19937 random;
    DataFiles dataFiles;
    SettingsStore settings;
    Audio audio;
    NotificationCentre notifications;
    TextureCache textures;
    FrameCache frames;
    FontCache fonts;
    ShaderCache shaders;
    Renderer renderer;
    Input input;
    Scheduler scheduler;
    Director director;
};

namespace {

Runtime::Services* current = nullptr;

}  // namespace

Runtime::Runtime(HostSetup setup) {
    // With an error code, a folder that cannot be examined counts as missing instead of raising a
    // filesystem error.
    if (std::error_code error; !std::filesystem::is_directory(setup.dataFolder, error)) {
        throw std::runtime_error("there is no data folder at " + setup.dataFolder.string());
    }
    // Read out now, because `setup` is moved from below.
    const Size pixels = setup.framePixels;
    const unsigned seed = setup.randomSeed;
    services = std::make_unique<Services>(std::move(setup));
    current = services.get();

    std::srand(seed);
    director().setFrameSize(pixels);
    // A point equals a pixel until the application chooses its own resolution.
    director().setDesignResolution(pixels);
    renderer().setSurface(pixels, {0, 0, pixels.width, pixels.height});
}

// Scenes leave first, while input() still exists for their layers. The settings are flushed after
// the application is gone, so what it stores in its destructor is written too. `current` is
// cleared last, so destructors inside reset() can still reach services declared before them.
Runtime::~Runtime() {
    director().end();
    game.reset();
    settings().flush();
    services.reset();
    current = nullptr;
}

bool Runtime::launch(std::unique_ptr<Application> application) {
    game = std::move(application);
    return game->startUp();
}

void Runtime::update(float seconds) {
    // Stopped animation holds back the audio's update as well; a paused director does not.
    if (!services->director.isAnimating()) return;
    services->director.update(seconds);
    services->audio.update();
}

void Runtime::draw() {
    services->director.draw();
}

void Runtime::enterBackground() {
    // Touches are cancelled before the application is told, and the flush comes last so that it
    // includes whatever the application stores on the way.
    if (std::exchange(inBackground, true)) return;
    input().cancelTouches();
    if (game) game->enterBackground();
    settings().flush();
}

void Runtime::enterForeground() {
    // The exchange comes first in the condition, so the flag is cleared even when there is no
    // game.
    if (std::exchange(inBackground, false) && game) game->enterForeground();
}

std::int64_t calendarTime() {
    return current->calendar();
}

std::uint32_t randomWord() {
    return current->random();
}

// clang-format off
DataFiles& dataFiles() { return current->dataFiles; }
SettingsStore& settings() { return current->settings; }
Audio& audio() { return current->audio; }
NotificationCentre& notifications() { return current->notifications; }
TextureCache& textures() { return current->textures; }
FrameCache& frames() { return current->frames; }
FontCache& fonts() { return current->fonts; }
ShaderCache& shaders() { return current->shaders; }
Renderer& renderer() { return current->renderer; }
Input& input() { return current->input; }
Scheduler& scheduler() { return current->scheduler; }
Director& director() { return current->director; }
// clang-format on

}  // namespace engine
