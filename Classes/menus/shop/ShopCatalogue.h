#pragma once

#include <span>
#include <string_view>

#include "Classes/menus/showroom/CarPicture.h"

struct ShopAccessory {
    std::string_view key;
    std::string_view description;
    int price = 0;
    engine::Point pictureOffset;
};

/// A car as the shop sells it. The garage has titles and prices of its own.
struct ShopCar {
    std::string_view key;
    std::string_view title;
    int price = 0;
    float bodyScale = 1;
    CarPose pose;
};

/// The grid shows the accessories, then the cars, in these orders.
std::span<const ShopAccessory> shopAccessories();
std::span<const ShopCar> shopCars();
