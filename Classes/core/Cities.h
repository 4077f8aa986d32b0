#pragma once

// The places that a run passes through. Backdrop, sky and ground follow the one cycle.

#include <array>
#include <string>

/// As they stand in the names of pictures. A city's number is its place in this list, counted from 1.
inline constexpr std::array kCityNames{"los-angeles", "monument-valley", "las-vegas", "mountains", "new-york"};

/// The cities' numbers in the order of a run, over and over.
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

/// The picture of a city's soil, in the normal art size.
inline std::string groundPicture(const std::string& cityName) {
    return "foreground-" + cityName + ".png";
}

/// The picture of its road's edge.
inline std::string borderPicture(const std::string& cityName) {
    return "border-" + cityName + ".png";
}
