#pragma once

// The questions and notices of the power-ups page.

#include "Classes/menus/common/Dialog.h"

class PowerUp;
class PowerUpsPage;

/// A dialog of this page; it notes the time of each press.
class PowerUpDialog : public Dialog {
protected:
    void buttonPressed() override;
    void end() { dismiss(); }
    /// Clicks, has the page act and removes the dialog.
    void accept(void (PowerUpsPage::*action)());
};

/// Asks before a partly used slot is emptied, and shows the refund.
class AreYouSure : public PowerUpDialog {
public:
    void initWithCoins(int coins);

private:
    void okAction();
};

/// Asks before a power-up gives way to another of its type, and shows the one that would go.
class ReplacePowerUp : public PowerUpDialog {
public:
    void initWithPowerUp(const PowerUp& slot);

private:
    void okAction();
};

/// Explains the page on the first visit.
class FirstTimePowerUp : public Dialog {
public:
    bool init() override;

private:
    void okAction() { dismiss(); }

    SpriteWSel* okButton = nullptr;
};

/// Every slot is taken.
class FullyPowered : public PowerUpDialog {
public:
    bool init() override;

private:
    void okAction() { dismiss(); }

    SpriteWSel* okButton = nullptr;
};

/// The balance is below the price: cancel, or go to the coin packs.
class NotEnoughCoinsPowerup : public PowerUpDialog {
public:
    bool init() override;

private:
    void getCoinsA();

    SpriteWSel* cancelButton = nullptr;
    SpriteWSel* getCoinsButton = nullptr;
};
