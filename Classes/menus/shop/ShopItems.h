#pragma once

// The tiles of the shop. Each is centred on its position.

#include <string>
#include <string_view>

#include "Classes/menus/shop/ShopCatalogue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

enum ShopItemKind : int { kindCar = 0, kindLevels = 1, kindSwitch = 2 };

/// Tells the shop which kind of tile it holds.
class ClassType : public engine::Layer {
public:
    void SetClassType(ShopItemKind type) { kind = type; }
    ShopItemKind getClassType() const { return kind; }

private:
    ShopItemKind kind = kindCar;
};

/// What every tile has: a plate with a title, a description and, while locked, a price.
class ShopItem : public ClassType {
public:
    std::string_view key() const { return itemKey; }
    const std::string& title() const { return titleLabel->text(); }
    int price() const { return cost; }
    bool isUnlocked() const { return unlocked; }
    /// The touch rectangle is in the page's coordinates.
    void setRect(const engine::Rect& touchRect) { rect = touchRect; }
    bool contains(engine::Point point) const { return rect.contains(point); }

    /// A tap on an unlocked tile.
    virtual void select() = 0;
    virtual void markBought() = 0;

protected:
    void build(ShopItemKind type, std::string_view key, std::string_view title, int price);
    void addDescription(std::string_view text, float lineWidth);
    /// Unlocks the tile and puts the text in place of its price.
    void replacePrice(std::string_view text);

    engine::Label* priceLabel = nullptr;

private:
    std::string_view itemKey;
    int cost = 0;
    bool unlocked = false;
    engine::Label* titleLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Rect rect;
};

/// A car: once it is owned, a tap picks it and heads for a run.
class ShopItemCar : public ShopItem {
public:
    void initWithNameOfAssetC(const ShopCar& car);

    void select() override;
    void markBought() override { replacePrice("UNLOCKED"); }

private:
    void startGame();

    CarPicture picture;
};

/// An accessory: once it is owned, a tap switches it on or off.
class ShopItemSwitch : public ShopItem {
public:
    void initWithNameOfAsset(const ShopAccessory& entry);

    void select() override;
    void markBought() override { replacePrice(""); }

private:
    void showSwitch();

    bool turnedOn = false;
    engine::Sprite* switchOn = nullptr;
    engine::Sprite* switchOff = nullptr;
};
