#pragma once

#include <span>
#include <string_view>

#include "Classes/core/StoredSettings.h"

/// Power-ups of one type exclude each other.
enum class PowerUpType { none = 0, nitro, fuel, revive, lightning, speed, magnet, coins };

struct PowerUpOffer {
    PowerUpId id = PowerUpId::none;
    PowerUpType type = PowerUpType::none;
    int price = 0;
    std::string_view description;
    std::string_view icon;
    std::string_view badge;  ///< empty for none
    bool withFlames = false;
};

/// In the order of the row, cheapest first.
std::span<const PowerUpOffer> powerUpCatalogue();
/// The badge's frame; empty when the power-up has none.
std::string_view badgeOf(PowerUpId id);
