// The results screen's three counters. Their timers are shorter than a frame, so each counts once a frame.

#include <fmt/core.h>

#include <algorithm>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/run/GameOver.h"

using namespace engine;

namespace {

constexpr float kLeastDistanceStep = 10;
constexpr float kLeastBonusStep = 10;
constexpr float kLeastCoinStep = 1;
constexpr int kTicksPerDistanceSound = 3;
constexpr int kTicksPerCoinSound = 4;

float stepFor(double target, bool isLarge) {
    return static_cast<float>(target * 0.033 / (isLarge ? 4 : 3));
}

/// Moves the shown value on by one tick and tells whether its whole part has reached the target's.
bool tick(float& shown, float step, float leastStep, float target) {
    // Small targets use the least step instead, so 300 metres take 30 ticks of 10 rather than 91
    // of 3.3. The cap keeps the last step from overshooting.
    shown = std::min(shown + std::max(step, leastStep), target);
    // Comparing whole parts ends the count once the printed number is right, even if a fraction of
    // a metre is left.
    return static_cast<int>(shown) == static_cast<int>(target);
}

}  // namespace

void GameOver::countDistance() {
    distanceStep = stepFor(distance_, distance_ >= 5000);
    // Zero needs no timer: the label is set and the sound played once, right away.
    if (distance_ != 0) return schedule(&GameOver::increaseDistanceGO, 0.01f);
    showDistance(shownDistance);
    playGameOverSound(PresentationSound::distanceCounter);
}

void GameOver::increaseDistanceGO() {
    const bool finished = tick(shownDistance, distanceStep, kLeastDistanceStep, distance_);
    showDistance(shownDistance);
    // The last tick sounds whatever its number; before it, one in three does.
    if (finished || ++distanceTicks % kTicksPerDistanceSound == 0)
        playGameOverSound(PresentationSound::distanceCounter);
    if (finished) unschedule(&GameOver::increaseDistanceGO);
}

void GameOver::countBonusForDistance() {
    bonusStep = stepFor(bonus, bonus > 499);
    if (bonus > 0) return schedule(&GameOver::increaseBonusForDistance, 0.016f);
    showBonus(0);
}

void GameOver::increaseBonusForDistance() {
    const bool finished = tick(shownBonus, bonusStep, kLeastBonusStep, static_cast<float>(bonus));
    showBonus(static_cast<int>(shownBonus));
    // The coins have their turn later on the timeline, so for now the balance grows by the bonus
    // alone.
    showBalanceWith(static_cast<int>(shownBonus));
    // Returning before the sound makes this counter end silently, unlike the other two.
    if (finished) return unschedule(&GameOver::increaseBonusForDistance);
    if (++bonusTicks % kTicksPerCoinSound == 0) playGameOverSound(PresentationSound::coinCounter);
}

void GameOver::countCoins() {
    coinStep = stepFor(currentCoins, currentCoins > 499);
    if (currentCoins != 0) return schedule(&GameOver::increaseCoinsGO, 0.01f);
    // Without coins the row shows 0 and the balance goes straight to its final value.
    showCoins(0, bonus);
}

void GameOver::increaseCoinsGO() {
    const bool finished = tick(shownCoins, coinStep, kLeastCoinStep, static_cast<float>(currentCoins));
    // Adds the bonus counted so far, so the balance carries on from where the bonus left it: with
    // 1000 in store, a bonus of 23 and 50 coins, it climbs from 1023 to 1073.
    showCoins(static_cast<int>(shownCoins), static_cast<int>(shownBonus));
    if (finished || ++coinTicks % kTicksPerCoinSound == 0) playGameOverSound(PresentationSound::coinCounter);
    if (finished) unschedule(&GameOver::increaseCoinsGO);
}

void GameOver::showDistance(float metres) {
    distanceLabel->setText(fmt::format("{}m", static_cast<int>(metres)));
}

void GameOver::showBonus(int counted) {
    bonusLabel->setText(fmt::format("X{}", counted));
}

void GameOver::showCoins(int counted, int countedBonus) {
    coinsLabel->setText(intToString(counted));
    // Sums saturate, as they do in bank(), so a huge balance stops at the limit instead of
    // wrapping round.
    showBalanceWith(saturatingSum(counted, countedBonus));
}

void GameOver::showBalanceWith(int earned) {
    balanceLabel->setText(intToString(saturatingSum(totalCoins, earned)));
}
