#pragma once

#include <vector>

#include "Classes/menus/garage/CarItem.h"
#include "Classes/menus/showroom/Showroom.h"

/// The garage: all the cars in three columns. A tap on an owned car picks it; a tap on a locked one offers it.
class CarPicker : public Showroom {
public:
    CarPicker() : Showroom(pageCarPicker) {}
    ~CarPicker() override;

    bool init() override;
    /// Pays for the car and picks it; both are saved together.
    void acceptUnlock(CarItem* tile);

private:
    void addCar(const engine::Ref<CarItem>& tile);
    void calculatePositions();
    void calculateRects() override;
    void moveTick() override;

    void touchesBegan(engine::Touches touches) override;
    void tapGrid(engine::Point point) override;
    void backKeyPressed() override { goBack(); }

    void unlock(CarItem* tile);
    void goBack();
    void goToShop() { leaveFor(pageShop, pageCarPicker); }
    void dealloc();

    SpriteWSel* shopButton = nullptr;
    SpriteWSel* backButton = nullptr;
    SpriteWithZoom* coinsButton = nullptr;
    std::vector<CarItem*> cars;
    bool locked = false;  ///< a tile has been tapped, and the grid glides no more
};
