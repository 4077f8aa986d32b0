/*
 * Checks the frame pacer against the real steady clock. A wait should last a whole frame and
 * report the time since the one before, and waiting should cost little processor time. The steps
 * share one pacer, so each starts from the moment the previous one left behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "desktop/FramePacer.h"

namespace {

using namespace std::chrono_literals;

constexpr double kInterval = 1.0 / 60;
/// The beat is rounded to the clock's ticks.
constexpr float kSlack = 1e-6f;

// The clock counts processor time, which hardly moves while a thread sleeps, so a busy loop would
// show up here.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

TEST(FramePacer, SleepsOutEachFrameAndNeverMakesUpForAStall) {
    FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    const double busyBefore = processorSeconds();
    for (int frame = 0; frame < 12; ++frame) EXPECT_GE(pacer.wait(kInterval), kInterval - kSlack) << frame;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // Twelve frames of 1/60 s must take at least 0.2 s in all.
    EXPECT_GE(spent.count(), 12 * kInterval - kSlack);
    EXPECT_LT(processorSeconds() - busyBefore, spent.count() / 2) << "it sleeps rather than spins";

    std::this_thread::sleep_for(100ms);
    EXPECT_GE(pacer.wait(kInterval), 0.1f) << "a stall is one long frame";
    EXPECT_GE(pacer.wait(kInterval), kInterval - kSlack) << "and the next one is whole";

    // The same 100 ms as above, but the restart keeps them out of the next wait.
    std::this_thread::sleep_for(100ms);
    pacer.restart();
    EXPECT_LT(pacer.wait(kInterval), 0.1f) << "a pause is forgotten";
}

}  // namespace
