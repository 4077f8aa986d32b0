#pragma once

#include "Classes/menus/garage/CarPicker.h"
#include "Classes/menus/showroom/ShowroomDialogs.h"

/// Asks before the garage sells a car.
class Confirmation : public PurchaseQuestion {
public:
    void initWithQuestion(std::string_view question, CarItem* offered) {
        ask(question);
        tile = offered;
    }

private:
    void accept() override { opener<CarPicker>().acceptUnlock(tile); }

    CarItem* tile = nullptr;
};
