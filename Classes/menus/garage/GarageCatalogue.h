#pragma once

#include <span>
#include <string_view>

#include "Classes/menus/showroom/CarPicture.h"

/// A car as the garage sells it. The shop has titles and prices of its own.
struct GarageCar {
    std::string_view key;
    std::string_view title;  ///< two lines are centred by their leading blanks
    int price = 0;
    CarPose pose;
};

/// In the order of the grid, cheapest first.
std::span<const GarageCar> garageCatalogue();
