#include "tests/soak/Sitting.h"

#include <fmt/core.h>

#include <utility>

#include "Classes/core/ResourceManager.h"
#include "tests/support/Inspect.h"
#include "tests/support/Shortcuts.h"

namespace {

constexpr int kFramesPerDrawing = 150;
/// The HD art is slow to load, so only some seeds get it.
constexpr unsigned kSeedsPerHdSeed = 5;

TestHost::Options optionsFor(const TemporaryFolder& save, unsigned seed) {
    const int scale = seed % kSeedsPerHdSeed == 0 ? 2 : 1;
    return {.save = save.path(), .width = 480 * scale, .height = 320 * scale, .seed = seed};
}

}  // namespace

Sitting::Sitting(unsigned seed) : host(optionsFor(save, seed)), dice(seed) {
    // The registry outlives an engine, and would pass over the sheets of the sitting before.
    ResourceManager::instance().removeAll();
    host.launchGame();
    host.beforeFrame = [this] { beforeFrame(); };
}

void Sitting::beforeFrame() {
    watchdog.inspect();
    if (++frameCount % kFramesPerDrawing == 0) host.draw();
    autopilot.play();
}

bool Sitting::touch(std::string_view frame) {
    const auto sprites = spritesShowing(frame);
    if (sprites.empty()) return false;
    host.tap(centreInWindow(*sprites.back()));
    return true;
}

void Sitting::jumpIntoRun() {
    // The shortcut leads through an empty scene, which the watchdog would take for a fault.
    auto watch = std::exchange(host.beforeFrame, nullptr);
    ::jumpIntoRun(host);
    host.beforeFrame = std::move(watch);
}

void Sitting::awaitScreen(std::string_view name, double seconds) {
    if (host.until([name] { return screenName() == name; }, seconds)) return;
    throw SoakFailure(fmt::format("after {} s the screen is {}, not {}", seconds, screenName(), name));
}
