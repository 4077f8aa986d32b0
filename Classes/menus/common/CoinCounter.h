#pragma once

#include <string_view>

#include "Classes/core/Buttons.h"
#include "engine/scene/Label.h"

/// The coin at rest.
inline constexpr std::string_view kCoinFrame = "Coin_Spin_menu.swf/0000";

/// The notification that a purchase has been added to the stored coins or spins. It may come on any page.
inline constexpr std::string_view kPurchaseCredited = "purchaseCredited";

/// The stored coin balance.
int coinBalance();

/// The turning coin and the balance in a page's footer. It follows a purchase by itself. The page owns the nodes.
class CoinCounter {
public:
    /// Where flying coins come from and go to.
    static constexpr engine::Point kIconPlace{230, -2};

    void addTo(engine::Node& page, int z);
    /// Shows the stored balance.
    void refresh();

private:
    engine::Label* coinsLabel = nullptr;
};

/// Adds the plus beside the counter, which leads to the coin packs.
SpriteWithZoom* addCoinsButtonTo(engine::Node& page, int z);
