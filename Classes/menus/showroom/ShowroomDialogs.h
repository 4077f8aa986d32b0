#pragma once

// The dialogs that open over both the garage and the shop.

#include <string_view>

#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/Dialog.h"

/// Yes or no before coins are spent.
class PurchaseQuestion : public Dialog {
protected:
    void ask(std::string_view question);
    /// Has the page complete the purchase.
    virtual void accept() = 0;

private:
    void confirmed();
    void canceled();
};

/// The balance is below the price: cancel, or go to the coin packs.
class NotEnoughCoins : public Dialog {
public:
    bool init() override;

private:
    void end() { dismiss(); }
    void getCoins();
};

/// Touch or tilt steering. It has no cancel: a choice leads on to the power-ups.
class ChooseControls : public Dialog {
public:
    bool init() override;

private:
    void picksTilt() { pick(ControlMethod::tilt); }
    void picksTap() { pick(ControlMethod::tap); }
    void pick(ControlMethod method);
    void end();
};
