#include "Classes/menus/common/CoinCounter.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/StoredSettings.h"

using namespace engine;

int coinBalance() {
    return settings().getInt(stored::totalCoins);
}

void CoinCounter::addTo(Node& page, int z) {
    Sprite* coinIcon =
        page.add(make<Sprite>(kCoinFrame), {.at = kIconPlace, .anchor = anchor::bottom, .scale = 0.7f, .z = z});
    coinIcon->run(act::forever(numberedAnimation("Coin_Spin_menu.swf/", 0, 9, 0.075f)));

    // A balance that was never stored is stored from here on.
    if (coinBalance() == 0) settings().setInt(stored::totalCoins, 0);
    coinsLabel = page.add(make<Label>("", font::normalOutline, 600.f),
                          {.at = Point{245, 7}, .anchor = anchor::bottomLeft, .scale = 0.5f * contentScale(), .z = z});
    refresh();
}

void CoinCounter::refresh() {
    coinsLabel->setText(intToString(coinBalance()));
}

SpriteWithZoom* addCoinsButtonTo(Node& page, int z) {
    return page.add(make<SpriteWithZoom>("addCoins.png"), {.at = Point{180, 16}, .z = z});
}
