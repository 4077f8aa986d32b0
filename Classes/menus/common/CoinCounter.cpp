/*
 * Shows the stored coin balance in a page's footer. addTo() builds the coin and the label, and the
 * label itself listens for kPurchaseCredited. After other changes to the balance, the page has to
 * call refresh().
 */
#include "Classes/menus/common/CoinCounter.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/StoredSettings.h"
#include "engine/base/Notifications.h"

using namespace engine;

namespace {

constexpr float kLineWidth = 600;

void showBalance(Label& label) {
    label.setText(intToString(coinBalance()));
}

// The subscription lasts as long as the label, not the CoinCounter. The callback holds a bare
// pointer to the label, so the destructor must end it before a later purchase is announced.
class BalanceLabel : public Label {
public:
    BalanceLabel() : Label("", font::normalOutline, kLineWidth) {
        notifications().observe(this, kPurchaseCredited, [this](Object*) { showBalance(*this); });
    }
    ~BalanceLabel() override { notifications().stopObserving(this, kPurchaseCredited); }
};

}  // namespace

int coinBalance() {
    return settings().getInt(stored::totalCoins);
}

void CoinCounter::addTo(Node& page, int z) {
    Sprite* coinIcon =
        page.add(make<Sprite>(kCoinFrame), {.at = kIconPlace, .anchor = anchor::bottom, .scale = 0.7f, .z = z});
    coinIcon->run(act::forever(numberedAnimation("Coin_Spin_menu.swf/", 0, 9, 0.075f)));

    // A balance that was never stored is stored from here on.
    if (coinBalance() == 0) settings().setInt(stored::totalCoins, 0);
    coinsLabel = page.add(make<BalanceLabel>(),
                          {.at = Point{245, 7}, .anchor = anchor::bottomLeft, .scale = 0.5f * contentScale(), .z = z});
    refresh();
}

// Needs addTo() first, as coinsLabel is null until then.
void CoinCounter::refresh() {
    showBalance(*coinsLabel);
}

SpriteWithZoom* addCoinsButtonTo(Node& page, int z) {
    return page.add(make<SpriteWithZoom>("addCoins.png"), {.at = Point{180, 16}, .z = z});
}
