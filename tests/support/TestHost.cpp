/*
 * Steps the engine one fixed frame at a time, so that game time and calendar time follow the count
 * of frames and not the real clock. Waiting, touches and the back key all end in frame(), the one
 * place that updates the platform and the engine.
 */
#include "tests/support/TestHost.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Classes/core/GameApp.h"
#include "Classes/core/ResourceManager.h"
#include "engine/input/Input.h"
#include "tests/support/RunVariables.h"

using engine::input;

namespace {

constexpr int kFramesPerSecond = 60;

std::int64_t framesIn(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30, and 0.005 s gives none.
    return std::llround(seconds * kFramesPerSecond);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dreadhauler-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in pattern itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The calendar reads both members at each call and counts whole seconds: after 90 frames it is one
// second on.
TestHost::TestHost(const Options& options)
    : calendarStart(options.now),
      drawsEveryFrame(options.drawEveryFrame),
      gl(options.width, options.height),
      runtime({.dataFolder = options.data,
               .saveFolder = options.save,
               .framePixels = {static_cast<float>(options.width), static_cast<float>(options.height)},
               .audioOutput = engine::AudioOutput::loopback,
               .randomSeed = options.seed,
               .calendar = [this] { return calendarStart + frameCount / kFramesPerSecond; }}) {
    // An earlier host in this process has left these behind.
    resetRunVariables();
    ResourceManager::instance().removeAll();
}

void TestHost::launchGame() {
    runtime.launch(std::make_unique<GameApp>());
}

void TestHost::frame() {
    // The hook comes first, so that touches it makes are already there for this frame's update.
    if (beforeFrame) beforeFrame();
    platformSide.update();
    ++frameCount;
    runtime.update(kFrameSeconds);
    if (drawsEveryFrame) draw();
}

void TestHost::wait(double seconds) {
    for (auto left = framesIn(seconds); left > 0; --left) frame();
}

bool TestHost::until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (auto left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void TestHost::down(int finger, engine::Point at) {
    input().fingerDown(finger, at);
    frame();
}

void TestHost::move(int finger, engine::Point to) {
    input().fingerMoved(finger, to);
    frame();
}

void TestHost::up(int finger) {
    input().fingerUp(finger);
    frame();
}

void TestHost::tap(engine::Point at) {
    down(0, at);
    up(0);
}

void TestHost::back() {
    input().backKey();
    frame();
}

bool TestHost::answerMarket(platform::PurchaseOutcome outcome) {
    const bool answered = platformSide.answerPurchase(outcome);
    frame();
    return answered;
}

void TestHost::tilt(double x) {
    input().setAcceleration({.x = x});
}

Screenshot TestHost::screenshot() {
    draw();
    return gl.read();
}
