#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

/// Sleeps between frames. A frame that comes late moves the beat; it is never made up for.
class FramePacer {
public:
    /// Waits for the next beat and gives the seconds since the last.
    float wait(double interval) {
        const Clock::time_point last = beat;
        beat = std::max(last + std::chrono::round<Clock::duration>(Seconds(interval)), Clock::now());
        std::this_thread::sleep_until(beat);
        return static_cast<float>(Seconds(beat - last).count());
    }

    /// Forgets the time spent in a pause.
    void restart() { beat = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::time_point beat = Clock::now();
};
