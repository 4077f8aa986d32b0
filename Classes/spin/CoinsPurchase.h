#pragma once

#include "Classes/spin/PackPage.h"

/// A pack of coins on its page.
class CoinsPurchaseItem : public PackTile {
public:
    bool initWithName(std::string_view name, std::string_view picture, engine::Point pictureOffset, int coins,
                      std::string_view product, std::string_view coinPicture, bool bestValue);
};

/// The page that sells coins.
class CoinsPurchase : public PackPage {
public:
    CoinsPurchase();

    bool initBy(PageId callingPage);
    /// Shows the stored balance.
    void updateTotalCoins() { coinCounter.refresh(); }

private:
    void addItems() override;
    void unlock(const PackTile& tile) override;
};
