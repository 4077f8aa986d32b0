// What a stop of the wheel pays.

#include <cmath>

#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/spin/DailySpin.h"
#include "Classes/spin/SpinPopUps.h"

using namespace engine;

namespace {

/// These follow each other round the wheel, as its picture shows them; the jackpot takes the place of one.
constexpr std::array kPrizeCycle{2500, 1000, 10000, 1500, 3500};
constexpr int kJackpotGrowth = 5000;

constexpr double kSegmentDegrees = 18;
/// Where the first segment begins, clockwise from the pointer, on a wheel that is not turned.
constexpr double kFirstEdgeDegrees = -7.5;

constexpr int kFlyingCoins = 5;
constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kFlightSeconds = 0.2f;

/// For a turn of 0 to 360 degrees.
int entryUnderPointer(double turn) {
    return static_cast<int>(std::floor((360 - turn - kFirstEdgeDegrees) / kSegmentDegrees));
}

}  // namespace

void DailySpin::initAwards() {
    for (std::size_t entry = 0; entry < prizes.size(); ++entry) prizes[entry] = kPrizeCycle[entry % kPrizeCycle.size()];
    prizes[kJackpotEntry] = jackpot;
}

void DailySpin::calculatePrize() {
    settle();
    prizeIndex = entryUnderPointer(totalAngle);
    startCoinsAnimationFrom(wheel->position(), CoinCounter::kIconPlace);

    setTouchEnabled(false);
    if (prizeIndex == kJackpotEntry) {
        jackpotWon();
        // Saved with the winnings, since the player may not stay for the show; the label drops at its end.
        settings().setInt(stored::jackPot, FirstRunDefaults::kJackpot);
    } else {
        showPrize(kPopUpZ);
        setJackpot(saturatingSum(jackpot, kJackpotGrowth));
    }

    spendSpin();
    showSpins();
    stored::add(stored::totalCoins, prizes[prizeIndex]);
    coinCounter.refresh();
    settings().flush();
}

void DailySpin::setJackpot(int coins) {
    prizes[kJackpotEntry] = jackpot = coins;
    settings().setInt(stored::jackPot, jackpot);
    jackpotLabel->setText(intToString(jackpot));
}

void DailySpin::showPrize(int z) {
    const auto panel = make<YouWonPanel>();
    panel->initWithPrize(prizes[prizeIndex]);
    openDialog(panel, z);
}

void DailySpin::startCoinsAnimationFrom(Point from, Point to) {
    for (int i = 0; i < kFlyingCoins; ++i) {
        Sprite* coin = add(make<Sprite>(kCoinFrame), {.at = from, .scale = 0.7f, .z = 10});
        coin->run(act::sequence({act::wait(kSecondsBetweenCoins * static_cast<float>(i)),
                                 act::moveTo(kFlightSeconds, to), act::callWithNode(&DailySpin::animationFinished)}));
    }
}

void DailySpin::animationFinished(Node* coin) {
    playEffect("coin_magic_03");
    coin->removeFromParent();
}
