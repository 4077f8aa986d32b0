#pragma once

#include "Classes/menus/garage/GarageCatalogue.h"
#include "engine/scene/Label.h"

/// One tile of the garage, centred on its position: the car with its best distance, or with its price while locked.
class CarItem : public engine::Node {
public:
    void initWithCarName(const GarageCar& entry);

    const GarageCar& car() const { return listing; }
    bool isUnlocked() const { return unlocked; }
    bool isSelected() const { return selected; }
    /// The touch rectangle is in the page's coordinates.
    void setRect(const engine::Rect& touchRect) { rect = touchRect; }
    bool contains(engine::Point point) const { return rect.contains(point); }

    void markBought();
    /// Both save the car as the one to drive and head for a run 0.2 s later. A locked tile does nothing.
    void select();
    void selectJustUnlocked();

private:
    void addLabels();
    void revUp();
    void saveChoice() const;
    void startGame();

    GarageCar listing;
    CarPicture picture;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Rect rect;
    bool selected = false;
    bool unlocked = true;
};
