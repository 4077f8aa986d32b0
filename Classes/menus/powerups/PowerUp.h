#pragma once

#include "Classes/menus/powerups/PowerUpCatalogue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// One of the three slots, centred on its position: what it holds and how much of that is left. It stores nothing.
class PowerUp : public engine::Layer {
public:
    /// A slot that looks like the source, but has no close button and holds nothing.
    static engine::Ref<PowerUp> copyP(const PowerUp& source);

    /// May show an advertisement.
    bool init() override;
    /// Moves the touch rectangle along.
    void setPosition(engine::Point position) override;
    bool contains(engine::Point point) const { return rect.contains(point); }

    void fill(const PowerUpOffer& offer, float fraction);
    void clear();

    bool isEmpty() const { return occupant == PowerUpId::none; }
    PowerUpId getisOccupiedBy() const { return occupant; }
    PowerUpType getType() const { return type; }
    int getPrice() const { return price; }
    /// The fraction left: 1 when fresh.
    float getPercentValue() const { return fractionLeft; }
    /// The coins for the part that is not used up.
    int refund() const { return static_cast<int>(static_cast<float>(getPrice()) * fractionLeft); }

private:
    void setIsOccupiedBy(PowerUpId id) { occupant = id; }
    void setType(PowerUpType newType) { type = newType; }
    void setPrice(int coins) { price = coins; }
    void setPercentValue(float fraction);
    void setPowerUp(const engine::Ref<engine::Sprite>& sprite);
    void setCloseButton(const engine::Ref<engine::Sprite>& sprite);
    /// Null adds no badge.
    void setExtra(const engine::Ref<engine::Sprite>& sprite);

    engine::Sprite* frame = nullptr;
    engine::Sprite* remainingBar = nullptr;
    engine::Sprite* badge = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Rect rect;
    PowerUpId occupant = PowerUpId::none;
    PowerUpType type = PowerUpType::none;
    int price = 0;
    float fractionLeft = 0;
};
