#pragma once

#include <vector>

#include "Classes/menus/shop/ShopItems.h"
#include "Classes/menus/showroom/Showroom.h"

/// The accessories and the cars, for sale in two columns.
class Shop : public Showroom {
public:
    Shop() : Showroom(pageShop) {}

    void initBy(PageId openedBy);
    /// Pays for the item and saves that. An accessory is switched on at once; a car waits for another tap.
    void acceptUnlock(ShopItem* tile);

private:
    void addCatalogue();
    void addItem(const engine::Ref<ShopItem>& tile);
    void calculatePositions();
    void calculateRects() override;

    void touchesBegan(engine::Touches touches) override;
    void tapGrid(engine::Point point) override;
    void backKeyPressed() override { goBack(); }

    void unlock(ShopItem* tile);
    void goBack() { leaveFor(caller, pageNone); }

    PageId caller = pageNone;
    engine::Sprite* heading = nullptr;
    SpriteWSel* backButton = nullptr;
    SpriteWithZoom* coinsButton = nullptr;
    std::vector<ShopItem*> items;
};
