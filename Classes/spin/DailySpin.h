#pragma once

#include <array>

#include "Classes/menus/common/CoinCounter.h"
#include "Classes/menus/common/MenuPage.h"

/// Seconds until a day has passed since the last spin, free or bought; 0 once it has.
int secondsToFreeSpin();

/// The prize wheel's page. A fling spends one spin when the wheel stops, and pays what is under the pointer.
/// The wheel's motion counts frames, not seconds; its angles are degrees, clockwise.
class DailySpin : public MenuPage {
public:
    ~DailySpin() override;

    void initBy(PageId callingPage);
    void goToSpins();

private:
    static constexpr int kPopUpZ = 12;
    static constexpr int kJackpotEntry = 5;

    // The page: DailySpin.cpp
    void dealloc();
    void addWidgets();
    void addWheel();
    void hideHint();
    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches) override;
    void backKeyPressed() override;
    void pressButtonsAt(engine::Point point);
    void goToHome();
    void goToCoins();

    // Its motion: DailySpinWheel.cpp
    bool grab(engine::Point point);
    void drag(const engine::Touch& touch);
    void letGo(engine::Point point);
    void update(float dt);
    void measureSpeed();
    void coast(float dt);
    void turnWheel(float angle);
    void normaliseAngle();
    void settle();

    // The payout: DailySpinPrizes.cpp
    void initAwards();
    void calculatePrize();
    void setJackpot(int coins);
    void showPrize(int z);
    void startCoinsAnimationFrom(engine::Point from, engine::Point to);
    static void animationFinished(engine::Node* coin);

    // The jackpot show: DailySpinJackpot.cpp
    void addConfetti();
    void jackpotWon();
    void first(float);
    void second(float);
    void third(float);
    void fourth(float);
    void youWon(float);
    void burstConfetti(int quarter, float x);
    void dropConfetti();

    // The spins in hand: DailySpinBank.cpp
    void updateSpins();
    void updateSpinsRealTime(float);
    void grantFreeSpin();
    void spendSpin();
    void purchaseCredited();
    bool hasSpin() const;
    void showSpins();
    void replaceReminders();
    void scheduleNotificationForDate(int delaySeconds, int id);

    PageId caller = pageNone;

    engine::Sprite* background = nullptr;
    engine::Sprite* handArrow = nullptr;
    engine::Sprite* spinToWin = nullptr;
    engine::Sprite* wheel = nullptr;
    engine::Sprite* pointer = nullptr;
    SpriteWSel* backButton = nullptr;
    SpriteWSel* getSpinsButton = nullptr;
    SpriteWithZoom* addCoinsButton = nullptr;
    engine::Label* spinsLabel = nullptr;
    engine::Label* jackpotLabel = nullptr;
    engine::SpriteBatch* confettiBatch = nullptr;
    CoinCounter coinCounter;

    int spinsLeft = 0;  ///< 1 while the free spin is there
    int boughtSpins = 0;
    int jackpot = 0;
    /// Coins, clockwise from the pointer. The first and the last entry are the halves of one segment.
    std::array<int, 21> prizes{};
    int prizeIndex = 0;

    bool idle = true;        ///< no spin is running
    bool dragging = false;   ///< a finger holds the wheel
    float speed = 0;         ///< degrees a frame
    float lastRotation = 0;  ///< at the previous held frame
    float lastFling = 0;     ///< the last held speed; it tells a spin from a drag
    float totalAngle = 0;
    float wobble = 0;     ///< the pointer's phase, in radians
    float tickTimer = 0;  ///< seconds since the last tick was heard
    float tickAcc = 0;    ///< grows with the turn since the last tick
};
