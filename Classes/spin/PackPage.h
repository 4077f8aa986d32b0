#pragma once

// What the coin-pack page and the spin-pack page have in common.

#include <string>
#include <string_view>
#include <vector>

#include "Classes/menus/common/CoinCounter.h"
#include "Classes/menus/common/MenuPage.h"
#include "platform/PurchaseEventHandler.h"

/// One pack on offer, drawn around the tile's position.
class PackTile : public engine::Layer {
public:
    std::string getProductId() const { return productId; }
    /// Where a touch buys the pack, in the page's coordinates.
    engine::Rect getRect() const { return rect; }
    void setRect(const engine::Rect& touchRect) { rect = touchRect; }

protected:
    void build(std::string_view product, std::string_view backgroundFrame);
    void addName(std::string_view name);
    /// A price that the store cannot give is logged under the tag and left blank.
    void addPrice(std::string_view errorTag);
    void addLabel(std::string_view text, std::string_view fontFile, engine::Point at, engine::Point pivotAt,
                  float size);

private:
    std::string productId;
    engine::Rect rect;
};

/// A title over two columns of packs. A tap on one starts its purchase; KRVEventHandler credits it once it is paid.
class PackPage : public MenuPage {
public:
    ~PackPage() override;

protected:
    explicit PackPage(engine::Ref<platform::PurchaseEventHandler> pageHandler);

    bool build(PageId callingPage, std::string_view sheet, std::string_view titleFrame);
    void addItem(const engine::Ref<PackTile>& tile);
    /// False when the purchase could not be started; the reason is logged under the tag.
    bool startPurchase(const PackTile& tile, std::string_view errorTag);

    /// Builds the tiles and gives each to addItem().
    virtual void addItems() = 0;
    /// The tile has been tapped.
    virtual void unlock(const PackTile& tile) = 0;
    /// Called after each step of build(), for a page that traces them.
    virtual void stepDone() {}

    CoinCounter coinCounter;

private:
    void dealloc();
    void addFurniture(std::string_view titleFrame);
    void calculatePositions();
    void touchesBegan(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void backKeyPressed() override { goBack(); }
    void goBack() { leaveFor(caller, pageNone); }

    engine::Ref<platform::PurchaseEventHandler> handler;
    PageId caller = pageNone;
    SpriteWSel* backButton = nullptr;
    std::vector<PackTile*> tiles;
    bool touchHasBegun = false;  ///< since the last touch ended
};
