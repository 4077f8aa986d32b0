#pragma once

#include <functional>
#include <string_view>

#include "Classes/menus/common/CoinCounter.h"
#include "Classes/menus/common/MenuPage.h"
#include "Classes/menus/common/Scroller.h"

/// What the garage and the shop share: a scrolling grid of tiles that sell things for coins and start a run.
class Showroom : public MenuPage {
public:
    /// The page that a tile stands on.
    static Showroom& of(const engine::Node& tile) { return static_cast<Showroom&>(*tile.parent()->parent()); }

    /// A car has been picked. The page takes no more touches, since a second pick would start a second time.
    void carPicked() { setTouchEnabled(false); }
    /// After the picked car's pulse: goes on to the power-ups, the first two times by way of the controls.
    void headForRun();
    void callPowerUpLayer() { leaveFor(pagePowerUps, pageCarPicker); }
    void callCoinPurchase() { goToCoins(); }
    void goToCoins() { leaveFor(pageCoinsPurchase, id); }

protected:
    explicit Showroom(PageId page) : id(page) {}

    /// Adds the container with its origin at the window's top left, so tiles have a negative y.
    void addContainer();
    /// Lets the container rise as far as `maxY`.
    void startScrolling(int maxY);
    virtual void moveTick();
    /// Tells each tile where it now is on the page.
    virtual void calculateRects() = 0;
    /// A finger has landed, after the page's buttons have seen it.
    void holdGrid();
    virtual void tapGrid(engine::Point point) = 0;

    /// Opens the confirmation, or says that the balance falls short of the price.
    void offer(int price, const std::function<engine::Ref<engine::Layer>()>& makeConfirmation);
    /// Stores the item as owned and takes the price off the balance. Does not flush.
    static void charge(std::string_view itemKey, int price);
    void updateTotalCoins() { coinCounter.refresh(); }

    engine::Layer* container = nullptr;
    Scroller scroller;
    CoinCounter coinCounter;

private:
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches) override { scroller.cancel(); }

    PageId id;
};

/// Whether a car or an accessory is bought, or free.
bool isOwned(std::string_view itemKey, int price);
