#pragma once

#include "Classes/menus/powerups/PowerUpCatalogue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// One power-up for sale in the scrolling row, centred on its position.
class PowerUpSelectable : public engine::Layer {
public:
    void initWithImageName(const PowerUpOffer& entry);

    /// Moves the touch rectangle along.
    void setPosition(engine::Point position) override;
    /// In the row's coordinates.
    const engine::Rect& touchRect() const { return rect; }
    float width() const { return background->contentSize().width; }

    const PowerUpOffer& offer() const { return listing; }
    std::string_view getDescription() const { return listing.description; }
    PowerUpId getIdentifier() const { return listing.id; }
    int getPrice() const { return listing.price; }
    PowerUpType getType() const { return listing.type; }

private:
    PowerUpOffer listing;
    engine::Sprite* background = nullptr;
    engine::Rect rect;
};
