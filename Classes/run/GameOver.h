#pragma once

#include <span>
#include <vector>

#include "Classes/core/Buttons.h"
#include "Classes/menus/PageId.h"
#include "engine/scene/Label.h"

/// The results screen. It banks the run once, as it is built; the counting up is only for show, and a tap skips it.
/// Its six buttons leave the play scene for a page of the menus.
class GameOver : public engine::Layer {
public:
    ~GameOver() override;

    /// `distance` is in whole metres. The coins banked and counted are always the run's own, `currentCoins`, which
    /// is what the HUD passes as `coins`.
    void initWithCoins(int coins, int distance);

private:
    enum class PresentationSound {
        mainTransition = 1,
        coinCounter,
        titlesTransition,
        stuntItemDisplay,
        showBonus,
        distanceCounter,
        recordStamp,
    };

    /// Where a part of the card comes to rest.
    struct Rest {
        engine::Node* node;
        engine::Point place;
    };

    void update(float dt);
    void draw() override;
    void dealloc();

    // Banking.
    void diminishPowerUps();
    bool bank(int distance);

    // The card.
    void addHeading();
    void addFooter();
    void addRows();
    void addButtons();
    void addFigures(bool newBest);

    // Leaving.
    void touchesBegan(engine::Touches touches) override;
    void goToCoins();
    void exit();
    void goToShop();
    void goToSettings();
    void retry();
    void goToTrucks();
    void leaveFor(PageId page);

    // The presentation.
    void present();
    void presentBonus();
    void presentRecord();
    void cue(engine::Node* node, const engine::ActionRef& action);
    void cueSound(PresentationSound sound);
    void slideIn(std::span<const Rest> parts, float seconds);
    std::vector<Rest> footerParts() const;
    std::vector<Rest> coinsRowParts() const;
    void bringInButtons();
    void playGameOverSound(PresentationSound sound);
    void skippedToEnd();
    void skipToEnd();

    // The counters.
    void countDistance();
    void countBonusForDistance();
    void countCoins();
    void increaseDistanceGO();
    void increaseBonusForDistance();
    void increaseCoinsGO();
    void showDistance(float metres);
    void showBonus(int counted);
    void showCoins(int counted, int countedBonus);
    void showBalanceWith(int earned);

    engine::Size winSize;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* glassSprite = nullptr;
    engine::Label* tapToSkipLabel = nullptr;
    engine::Sprite* recordStamp = nullptr;  ///< only on a new best

    engine::Label* distanceTitle = nullptr;
    engine::Label* distanceLabel = nullptr;
    engine::Sprite* bonusCoin = nullptr;
    engine::Label* bonusTitle = nullptr;
    engine::Label* bonusLabel = nullptr;
    engine::Sprite* coinsIcon = nullptr;
    engine::Label* coinsTitle = nullptr;
    engine::Label* coinsLabel = nullptr;

    engine::Sprite* footerBar = nullptr;
    engine::Sprite* footerCoin = nullptr;
    engine::Label* balanceLabel = nullptr;
    SpriteWithZoom* addCoinsButton = nullptr;
    SpriteWithZoom* retryButton = nullptr;
    SpriteWithZoom* carsButton = nullptr;
    SpriteWSel* homeButton = nullptr;
    SpriteWSel* settingsButton = nullptr;
    SpriteWSel* shopButton = nullptr;

    int bonus = 0;  ///< coins for the distance
    float distanceStep = 0, bonusStep = 0, coinStep = 0;
    int distanceTicks = 0, bonusTicks = 0, coinTicks = 0;
    float shownDistance = 0, shownBonus = 0, shownCoins = 0;

    float timelineClock = 0;  ///< seconds from the start at which the next cue is set
    bool presentationFinished = false;
    float checkerPhase = 0;
};
