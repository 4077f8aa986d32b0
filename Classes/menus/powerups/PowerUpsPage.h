#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Classes/menus/common/CoinCounter.h"
#include "Classes/menus/common/MenuPage.h"
#include "Classes/menus/common/Scroller.h"
#include "Classes/menus/powerups/PowerUp.h"
#include "Classes/menus/powerups/PowerUpSelectable.h"

/// The last page before a run: three slots above a scrolling row of power-ups, each good for four runs.
/// Every deal saves the slot and the balance in one flush, so a kill never leaves half of one.
class PowerUpsPage : public MenuPage {
public:
    void initBy(PageId openedBy);

    // What the dialogs call.
    void reEnableTouch() override;
    void acceptReinburse();
    void acceptReplace();
    void goToCoins() { leaveFor(pageCoinsPurchase, pagePowerUps); }

private:
    // Building, input and effects: PowerUpsPage.cpp.
    void greetFirstVisit();
    void initStaticElements();
    void addSlots();
    void initPurchasableItems();
    void addItem(const engine::Ref<PowerUpSelectable>& item);
    void calculatePositions();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches) override { scroller.cancel(); }
    PowerUp* occupiedSlotAt(engine::Point point) const;
    void tapRow(engine::Point point);
    engine::Rect getAbsoluteRect(engine::Rect inRow) const;
    void backKeyPressed() override { exit(); }
    void tick() { scroller.glide(); }

    void startCoinsAnimationFrom(engine::Point start, engine::Point end);
    static void animationFinished(engine::Node* coin);
    void updateDescriptionWithString(std::string_view text);
    static void changeText(engine::Label* label, std::string_view text);
    void setOtherPowerUpsDisabled();

    void playAction();
    void exit() { leaveFor(caller, pagePowerUps); }

    // Buying, renewing and refunding: PowerUpDeals.cpp.
    void checkExistingPowerups();
    void selectPowerUp(PowerUpSelectable* item);
    void tapSlot(PowerUp* slot);
    void areYouSure(int coins);
    void replacePowerUpSlotIn(PowerUp* slot, PowerUpSelectable* item);
    void alreadyFull();
    void alreadyPurchased() {}
    /// The first slot that holds the type, or null; PowerUpType::none finds an empty one.
    PowerUp* slotHolding(PowerUpType type) const;

    // These two flush.
    void buy(PowerUp* slot, const PowerUpSelectable* item, bool animate);
    void sell(PowerUp* slot);

    // These do not.
    void setUpPowerUp(PowerUp* slot, const PowerUpSelectable* item, bool animate, float fraction);
    void resetPowerup(PowerUp* slot);
    void storeSlot(const PowerUp* slot) const;
    void updateCoins(int balance);

    PageId caller = pageNone;
    CoinCounter coinCounter;
    engine::Label* informationLabel = nullptr;
    SpriteWithZoom* coinsButton = nullptr;
    SpriteWSel* backButton = nullptr;
    SpriteWSel* playButton = nullptr;
    std::array<PowerUp*, kPowerUpSlots.size()> slots{};
    std::vector<PowerUpSelectable*> items;
    engine::Layer* container = nullptr;
    Scroller scroller;
    /// What the open question is about.
    PowerUp* pendingSlot = nullptr;
    PowerUpSelectable* pendingItem = nullptr;
};
