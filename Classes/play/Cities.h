#pragma once

#include <array>

/// The cities in the order of a run, over and over: 1 Los Angeles, 2 Monument Valley, 3 Las Vegas, 4 the mountains,
/// 5 New York.
inline constexpr std::array kCityCycle{1, 2, 3, 2, 4, 5, 4, 2};
inline constexpr int kFirstCity = kCityCycle.front();

/// The city that comes next. Some lie on the way both out and back, so it depends on the one before.
constexpr int cityAfter(int previous, int current) {
    for (std::size_t step = 1; step < kCityCycle.size(); ++step) {
        if (kCityCycle[step - 1] == previous && kCityCycle[step] == current) {
            return kCityCycle[(step + 1) % kCityCycle.size()];
        }
    }
    return kCityCycle[1];
}
