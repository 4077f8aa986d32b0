#pragma once

#include "Classes/spin/PackPage.h"

/// A pack of spins on its page.
class GetSpinsItem : public PackTile {
public:
    bool initWithNumberOfSpins(int spins, std::string_view product, bool bestValue);
};

/// The page that sells spins of the prize wheel.
class GetSpinsLayer : public PackPage {
public:
    GetSpinsLayer();

    bool initBy(PageId callingPage);

private:
    void addItems() override;
    void unlock(const PackTile& tile) override;
    void stepDone() override;

    int stepsDone = 0;
};
