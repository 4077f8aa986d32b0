// Coins: laying them out, and gathering them up.

#include <algorithm>

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

// Lays coin patterns over the ground and gathers the coins again. placeHighCoins and
// placeBridgeCoins get a loaded pattern from pickPattern, which keeps its distance from the last
// one through lastCoinPatternPoint, and arrangeCoinsFromPattern moves sprites from coinPool to
// activeCoins. From there tick pulls or collects them. A collected coin stays in activeCoins,
// hidden and far behind, until the window takes it back.
constexpr auto kPatternNames = std::to_array<std::string_view>({
    "pattern_arrow",
    "pattern_arrows",
    "pattern_glimmoth",
    "pattern_high_3rects",
    "pattern_high_4blocks",
    "pattern_high_arrows",
    "pattern_high_lines",
    "pattern_high_solid",
    "pattern_high-3lines",
    "pattern_high-3squares",
    "pattern_mid_3",
    "pattern_mid_arrow",
    "pattern_mid_arrows",
    "pattern_mid_dots",
    "pattern_mid_ghost",
    "pattern_mid_heart",
    "pattern_mid_invader",
    "pattern_mid_zombie",
});

// A name must also stand in kPatternNames, or pickPattern finds no index and nothing is laid.
constexpr auto kHighPatterns = std::to_array<std::string_view>({
    "pattern_arrow",
    "pattern_mid_3",
    "pattern_arrows",
    "pattern_mid_arrow",
    "pattern_glimmoth",
    "pattern_mid_arrows",
    "pattern_mid_dots",
    "pattern_mid_ghost",
    "pattern_mid_heart",
    "pattern_mid_invader",
    "pattern_high_4blocks",
    "pattern_high_arrows",
    "pattern_high_3rects",
    "pattern_high-3squares",
    "pattern_high-3lines",
});
constexpr float kHighSpacing = 1200;
constexpr int kLeastHighLift = 800;
constexpr int kHighLifts = 400;

constexpr auto kBridgeCoinPatterns = std::to_array<std::string_view>({
    "pattern_mid_arrow",
    "pattern_mid_3",
    "pattern_high_4blocks",
    "pattern_arrows",
});
// addBridge asks every 7 * 130 = 910 points, so this spacing only matters towards a pattern laid
// before the bridge.
constexpr float kBridgeSpacing = 130;
constexpr float kBridgeLift = 250;

constexpr Point kCoinLift{0, 13};
constexpr float kCollectRadius = 96;
/// So far behind that the window takes the coin back in the next frame.
constexpr Point kCollectedPlace{-1000, -1000};
constexpr float kSecondsBetweenCoinSounds = 0.05f;

/// A coin's move in one frame: a tenth of the way, but never a crawl. Forwards it leaps, to catch up with the car.
Point magnetStep(Point toTarget) {
    // A coin with 50 to go forwards gets a step of 5, under 16, and leaps 32; with 200 to go it
    // moves 20. With 50 to go backwards, -5 becomes -8. A step of 0 stays 0.
    const auto hurried = [](float step, float forwardCrawl, float forwardLeap) {
        if (step < 0) return std::min(step, -8.f);
        return step > 0 && step < forwardCrawl ? forwardLeap : step;
    };
    return {hurried(toTarget.x / 10, 16, 32), hurried(toTarget.y / 10, 8, 8)};
}

// The edge itself is outside, so a radius of 0 holds nothing and a coindMagnet of 0 pulls no coin.
bool isWithin(Point offset, float radius) {
    return offset.x * offset.x + offset.y * offset.y < radius * radius;
}

}  // namespace

void Terrain::loadCoinPatterns() {
    for (const std::string_view name : kPatternNames) {
        coinPatterns.emplace_back(make<CoinPattern>())->initWithFile(name);
    }
}

/// Gives -1 for an unknown name.
int Terrain::getPatternFromName(std::string_view name) const {
    const auto found = std::ranges::find(coinPatterns, name, &CoinPattern::getName);
    return found == coinPatterns.end() ? -1 : static_cast<int>(found - coinPatterns.begin());
}

/// One of the named patterns at random, or null when x is not more than `spacing` past the last pattern.
const CoinPattern* Terrain::pickPattern(std::span<const std::string_view> names, float x, float spacing) const {
    // With the last pattern at 5000 and a spacing of 1200, an x of 6200 still gives null; it must
    // be greater.
    const int index = getPatternFromName(names[randomBelow(static_cast<int>(names.size()))]);
    return index >= 0 && x - lastCoinPatternPoint.x > spacing ? coinPatterns[index].get() : nullptr;
}

void Terrain::placeHighCoins(Point ground) {
    const CoinPattern* pattern = pickPattern(kHighPatterns, ground.x, kHighSpacing);
    if (!pattern) return;
    const auto lift = static_cast<float>(kLeastHighLift + randomBelow(kHighLifts));
    arrangeCoinsFromPattern(pattern->getPoints(), ground + Point{0, lift});
    // Counts even if the pool was too short to lay the coins, so the next try also waits for the
    // spacing.
    lastCoinPatternPoint.x = ground.x;
}

void Terrain::placeBridgeCoins(Point deck) {
    const CoinPattern* pattern = pickPattern(kBridgeCoinPatterns, deck.x, kBridgeSpacing);
    if (!pattern) return;
    arrangeCoinsFromPattern(pattern->getPoints(), deck + Point{0, kBridgeLift});
    lastCoinPatternPoint.x = deck.x;
}

void Terrain::arrangeCoinsFromPattern(const BoxedValues& points, Point origin) {
    if (coinPool.size() <= points.size()) return;

    auto idle = coinPool.begin();
    for (const BoxedValue* point : points) {
        Sprite* coin = activeCoins.emplace_back(*idle++);
        // The pattern's points are in metres, while origin and lift are already in points; the
        // layout factor goes over the sum.
        coin->setPosition((point->CGPointValue() * PTM_RATIO + origin + kCoinLift) * scale);
        coin->setVisible(true);
    }
    // Erased in one go, since erasing inside the loop would invalidate idle.
    coinPool.erase(coinPool.begin(), idle);
}

// The time is ignored, so the magnet's pull depends on the number of calls, not on the seconds
// passed.
void Terrain::tick(float) {
    if (gameEnd) return;

    const Point car = toPoints({carPositionX, carPositionY}) * scale;
    const Point magnet = toPoints({carPositionX, carPositionY - 1}) * scale;
    const float magnetRadius = coindMagnet * PTM_RATIO * scale;
    for (Sprite* coin : activeCoins) {
        if (!coin->isVisible()) continue;
        const Point at = coin->position();
        if (isWithin(at - car, kCollectRadius * scale)) {
            coin->setVisible(false);
            coinCollect(at);
            coin->setPosition(kCollectedPlace);
            currentCoins += coinMultiplier;
            playCoinCollectSound();
        } else if (isWithin(at - car, magnetRadius)) {
            coin->setPosition(at + magnetStep(magnet - at));
        }
    }
}

void Terrain::coinCollect(Point at) {
    playOnce(*batchIngame, "Coin_Collect.swf/0000", animations[coinSparkle], {.at = at});
}

void Terrain::playCoinCollectSound() {
    // The time is set only when a sound plays: coins at 0, 0.03 and 0.06 seconds sound at 0 and
    // 0.06. Setting it for each coin would mute a steady stream.
    if (CACurrentMediaTime() - lastCoinSoundTime <= kSecondsBetweenCoinSounds) return;
    playEffect("coin_magic_03");
    lastCoinSoundTime = CACurrentMediaTime();
}
