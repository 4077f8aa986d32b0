#pragma once

#include "Classes/menus/shop/Shop.h"
#include "Classes/menus/showroom/ShowroomDialogs.h"

/// Asks before the shop sells an accessory or a car.
class ShopConfirmation : public PurchaseQuestion {
public:
    void initWithQuestion(std::string_view question, ShopItem* offered) {
        ask(question);
        tile = offered;
    }

private:
    void accept() override { opener<Shop>().acceptUnlock(tile); }

    ShopItem* tile = nullptr;
};
