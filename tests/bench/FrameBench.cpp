// What a frame of a run costs at 960x640. The figures are the counters; each benchmark runs once.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "engine/graphics/Renderer.h"
#include "tests/drive/Autopilot.h"
#include "tests/support/Shortcuts.h"

using namespace engine;

namespace {

/// A run that never ends, with the accessories that stay in sight.
class EndlessRun {
public:
    EndlessRun() : host({.save = save.path()}) {
        host.launchGame();
        // The settings are written after the launch but before the run begins, so that the run
        // starts with them.
        settings().setBool(stored::tutorialsActive, false);
        storeControlMethod(ControlMethod::tap);
        for (const auto key : {accessory::fluffyDice, accessory::hulaGirl, accessory::autoWiper}) {
            settings().setBool(stored::isTurnedOn(key), true);
        }
        jumpIntoRun(host);
        autopilot.setMode(Autopilot::Mode::endless);
    }

    /// Plays one frame and gives its milliseconds, without the autopilot's own.
    double frame() {
        autopilot.play();
        // A finished run would go on giving cheap frames and the distance might never reach its
        // goal, so this stops the benchmark instead.
        if (gameEnd) throw std::runtime_error("the endless run has ended");
        const auto start = std::chrono::steady_clock::now();
        host.frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void draw() { host.draw(); }

private:
    // Declared before the host, so the folder exists when the host is given its path and is
    // removed only after the host is gone.
    TemporaryFolder save;
    TestHost host;
    Autopilot autopilot;
};

// Takes the samples by value, so sorting leaves the caller's order alone. The index is rounded
// down: the median of 10 samples is the one at index 4. The fraction must lie between 0 and 1.
double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

/// Milliseconds of all threads together, since software GL draws on many.
template <class Drawing>
double cpuToDraw(Drawing drawing) {
    const std::clock_t start = std::clock();
    drawing();
    // GL may queue its work; without waiting here, part of the drawing would fall outside the
    // measured time.
    glFinish();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The yardstick for drawnFrames: three layers that each cover the window. Dividing by its cost
// makes the result depend less on the machine.
void drawThreeBlendedQuads(Texture& veil) {
    renderer().beginFrame(kWindow);
    for (int i = 0; i < 3; ++i) renderer().drawTexture(veil, {0, 0, kWindow.width, kWindow.height}, {0, 0, 1, 1}, {});
    renderer().flush();
}

void framesWithoutDrawing(benchmark::State& state) {
    constexpr float kNear = 1000;
    constexpr float kFar = 30000;
    constexpr float kStretch = 500;  // metres either side
    std::vector<double> all, near, far;
    for ([[maybe_unused]] auto once : state) {
        EndlessRun run;
        // Runs half a stretch-width past 30 km, so that the far window, 29500 to 30500 metres, is
        // complete. The near one spans 500 to 1500.
        while (distance_ < kFar + kStretch) {
            all.push_back(run.frame());
            if (std::abs(distance_ - kNear) < kStretch) near.push_back(all.back());
            if (std::abs(distance_ - kFar) < kStretch) far.push_back(all.back());
        }
    }
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["99.9th_percentile_ms"] = percentile(all, 0.999);
    // A value near 1 means that frames do not get slower as the run goes on.
    state.counters["30km_over_1km"] = percentile(far, 0.5) / percentile(near, 0.5);
}

void drawnFrames(benchmark::State& state) {
    constexpr float kThroughAllFivePlaces = 9000;  // metres
    constexpr int kFramesPerSample = 20;
    double runCpu = 0, quadsCpu = 0, samples = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto once : state) {
        EndlessRun run;
        const auto veil = make<Texture>(960, 640);
        // With 128 in every byte the picture is half transparent, so what lies beneath has to be
        // blended in.
        veil->setRows(0, std::vector<std::uint8_t>(std::size_t{960} * 640 * 4, 128));
        while (distance_ < kThroughAllFivePlaces) {
            // Only one frame in twenty is drawn, which keeps a run of 9 km affordable while still
            // sampling it all along the way.
            for (int i = 0; i < kFramesPerSample; ++i) run.frame();
            runCpu += cpuToDraw([&] { run.draw(); });
            // Read before the yardstick is drawn, because that starts a new frame on the same
            // renderer.
            mostDrawCalls = std::max(mostDrawCalls, renderer().drawCalls());
            quadsCpu += cpuToDraw([&] { drawThreeBlendedQuads(*veil); });
            ++samples;
        }
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["cpu_ms"] = runCpu / samples;
    state.counters["three_quads_cpu_ms"] = quadsCpu / samples;
    // Both sums cover the same number of samples, so their ratio is also the ratio of the two
    // means.
    state.counters["over_three_quads"] = runCpu / quadsCpu;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a fixed count the library may repeat the whole run to steady its timing.
    benchmark::RegisterBenchmark("FramesWithoutDrawing", framesWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("DrawnFrames", drawnFrames)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
