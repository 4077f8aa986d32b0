// The power-ups page's dealings in coins.

#include <algorithm>

#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/powerups/PowerUpDialogs.h"
#include "Classes/menus/powerups/PowerUpsPage.h"

using namespace engine;

namespace {

constexpr float kFresh = 1;
/// A slot with no more than this left has run out.
constexpr float kUsedUp = 0.1f;

constexpr int kDialogZ = 15;
constexpr int kNotEnoughCoinsZ = 40;

PowerUpId storedOccupant(const PowerUpSlotKeys& keys) {
    return static_cast<PowerUpId>(settings().getInt(keys.id));
}

}  // namespace

void PowerUpsPage::checkExistingPowerups() {
    const bool renews = settings().getBool(stored::autoRenewActive);
    // In the catalogue's order, so a short balance renews the cheapest first.
    for (const PowerUpSelectable* item : items) {
        const auto keys = std::ranges::find(kPowerUpSlots, item->getIdentifier(), storedOccupant);
        if (keys == kPowerUpSlots.end()) continue;

        PowerUp* slot = slots[keys - kPowerUpSlots.begin()];
        if (const float fraction = settings().getFloat(keys->fraction); fraction > kUsedUp) {
            setUpPowerUp(slot, item, false, fraction);
            settings().flush();
        } else if (renews && coinBalance() >= item->getPrice()) {
            buy(slot, item, false);
        } else {
            settings().setInt(keys->id, static_cast<int>(PowerUpId::none));
        }
    }
}

void PowerUpsPage::selectPowerUp(PowerUpSelectable* item) {
    PowerUp* sameType = slotHolding(item->getType());
    PowerUp* freeSlot = slotHolding(PowerUpType::none);
    const bool equipped = std::ranges::count(slots, item->getIdentifier(), &PowerUp::getisOccupiedBy) > 0;
    const int funds = saturatingSum(coinBalance(), sameType ? sameType->refund() : 0);

    if (!equipped && funds < item->getPrice()) {
        openDialog<NotEnoughCoinsPowerup>(kNotEnoughCoinsZ);
    } else if (sameType && !equipped) {
        replacePowerUpSlotIn(sameType, item);
    } else if (!freeSlot) {
        alreadyFull();
    } else if (equipped) {
        alreadyPurchased();
    } else {
        buy(freeSlot, item, true);
        item->run(pulse(1.3f));
    }
}

PowerUp* PowerUpsPage::slotHolding(PowerUpType type) const {
    const auto slot = std::ranges::find(slots, type, &PowerUp::getType);
    return slot == slots.end() ? nullptr : *slot;
}

void PowerUpsPage::alreadyFull() {
    openDialog<FullyPowered>(kDialogZ);
}

void PowerUpsPage::replacePowerUpSlotIn(PowerUp* slot, PowerUpSelectable* item) {
    pendingSlot = slot;
    pendingItem = item;
    const auto question = make<ReplacePowerUp>();
    question->initWithPowerUp(*slot);
    openDialog(question, kDialogZ);
}

void PowerUpsPage::acceptReplace() {
    buy(pendingSlot, pendingItem, true);
    setTouchEnabled(true);
}

void PowerUpsPage::tapSlot(PowerUp* slot) {
    playClick();
    if (slot->getPercentValue() == kFresh) {
        sell(slot);
    } else {
        pendingSlot = slot;
        areYouSure(slot->refund());
    }
}

void PowerUpsPage::areYouSure(int coins) {
    const auto question = make<AreYouSure>();
    question->initWithCoins(coins);
    openDialog(question, kDialogZ);
}

void PowerUpsPage::acceptReinburse() {
    setTouchEnabled(true);
    playClick();
    sell(pendingSlot);
}

void PowerUpsPage::buy(PowerUp* slot, const PowerUpSelectable* item, bool animate) {
    updateCoins(coinBalance() - item->getPrice());
    setUpPowerUp(slot, item, animate, kFresh);
    settings().flush();
}

void PowerUpsPage::sell(PowerUp* slot) {
    startCoinsAnimationFrom(slot->position(), CoinCounter::kIconPlace);
    resetPowerup(slot);
    settings().flush();
}

void PowerUpsPage::setUpPowerUp(PowerUp* slot, const PowerUpSelectable* item, bool animate, float fraction) {
    resetPowerup(slot);
    slot->fill(item->offer(), fraction);
    if (animate) {
        playClick();
        slot->run(pulse(1.05f, 0.075f));
        startCoinsAnimationFrom(CoinCounter::kIconPlace, slot->position());
    }
    storeSlot(slot);
}

void PowerUpsPage::resetPowerup(PowerUp* slot) {
    updateCoins(saturatingSum(coinBalance(), slot->refund()));
    slot->clear();
    storeSlot(slot);
}

void PowerUpsPage::storeSlot(const PowerUp* slot) const {
    const PowerUpSlotKeys& keys = kPowerUpSlots[std::ranges::find(slots, slot) - slots.begin()];
    settings().setInt(keys.id, static_cast<int>(slot->getisOccupiedBy()));
    settings().setFloat(keys.fraction, slot->getPercentValue());
}

void PowerUpsPage::updateCoins(int balance) {
    settings().setInt(stored::totalCoins, balance);
    coinCounter.refresh();
}
