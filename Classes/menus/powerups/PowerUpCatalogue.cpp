#include "Classes/menus/powerups/PowerUpCatalogue.h"

#include <algorithm>
#include <array>

namespace {

using Id = PowerUpId;
using Type = PowerUpType;

constexpr std::string_view kNitroIcon = "nitro_powerUpScreen.png";
constexpr std::string_view kMagnetIcon = "magnet_powerUpScreen.png";
constexpr std::string_view kCoinIcon = "coin_powerUpScreen.png";
constexpr std::string_view kMegaBadge = "mega_powerUpScreen.png";

// id, type, price, description, icon, badge, with flames
constexpr auto kOffers = std::to_array<PowerUpOffer>({
    {Id::nitro, Type::nitro, 500, "NITRO LASTS LONGER", kNitroIcon},
    {Id::lightning, Type::lightning, 1000, "MORE LIGHTNING PICKUPS", "lightning_powerUpScreen.png"},
    {Id::fuel, Type::fuel, 1500, "MORE FUEL PICKUPS", "fuel_powerUpScreen.png"},
    {Id::speed, Type::speed, 2500, "FASTER SPEED", "speed_powerUpScreen.png"},
    {Id::magnet, Type::magnet, 2500, "COIN MAGNET", kMagnetIcon},
    {Id::revive, Type::revive, 3500, "ONE REVIVE WHEN YOU CRASH", "revive_powerUpScreen.png"},
    {Id::coinsX2, Type::coins, 3500, "COIN DOUBLER", kCoinIcon, "x2_powerUpScreen.png"},
    {Id::longNitro, Type::nitro, 4500, "NITRO LASTS EXTRA LONG", kNitroIcon, kMegaBadge, true},
    {Id::megaMagnet, Type::magnet, 5500, "MEGA COIN MAGNET", kMagnetIcon, kMegaBadge, true},
    {Id::coinsX4, Type::coins, 6000, "COIN QUADRUPULER", kCoinIcon, "x4_powerUpScreen.png", true},
});

}  // namespace

std::span<const PowerUpOffer> powerUpCatalogue() {
    return kOffers;
}

std::string_view badgeOf(PowerUpId id) {
    const auto offer = std::ranges::find(kOffers, id, &PowerUpOffer::id);
    return offer == kOffers.end() ? "" : offer->badge;
}
