// The jackpot show: four bursts of confetti, then the prize.

#include <cmath>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/spin/DailySpin.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kConfettiZ = 14;
constexpr int kJackpotPopUpZ = 15;

constexpr int kConfettiKinds = 9;
constexpr int kPiecesPerBurst = 100;
constexpr int kPieces = 4 * kPiecesPerBurst;
// Left of the window and at height 0, the height at which dropConfetti() leaves a piece alone.
constexpr Point kOffStage{-20, 0};

// The outermost piece of a burst lies 1.5 * 99 = 148.5 from the centre, so even the lowest burst
// stays above height 0, where pieces would no longer fall.
constexpr int kLowestBurst = 160;
constexpr int kBurstHeights = 160;
constexpr float kBurstSeconds = 0.5f;
// From one piece of a burst's spiral to the next.
constexpr float kSpiralPoints = 1.5f;
// Ten radians are one full turn and about 213 degrees more, so neighbouring pieces fly to nearly
// opposite sides.
constexpr float kSpiralRadians = 10;

// In a frame.
constexpr float kFallPoints = 1;
constexpr float kDriftPoints = 0.4f;
constexpr float kTumbleDegrees = 2;
constexpr int kDriftFrames = 100;

// The sway goes on from one visit to the next.
int confettiDrift = 1;
int confettiFrames = 0;

}  // namespace

void DailySpin::addConfetti() {
    confettiBatch = add(make<SpriteBatch>(artName("confettiAtlas.png")), {.z = kConfettiZ});
    for (int i = 0; i < kPieces; ++i) {
        const std::string frame = fmt::format("confetti{}.png", randomBelow(kConfettiKinds) + 1);
        confettiBatch->add(make<Sprite>(frame), {.at = kOffStage});
    }
}

void DailySpin::jackpotWon() {
    playEffect("BigWin_01");
    scheduleOnce(&DailySpin::second, 0.1f);
    scheduleOnce(&DailySpin::first, 1);
    scheduleOnce(&DailySpin::fourth, 1.5f);
    scheduleOnce(&DailySpin::third, 2.3f);
    scheduleOnce(&DailySpin::youWon, 3);
}

void DailySpin::first(float) {
    burstConfetti(0, kWindow.width / 4);
}

void DailySpin::second(float) {
    burstConfetti(1, kWindow.width / 2);
}

void DailySpin::third(float) {
    burstConfetti(2, kWindow.width * 3 / 4);
}

void DailySpin::fourth(float) {
    burstConfetti(3, kWindow.width - 30);
}

void DailySpin::youWon(float) {
    showPrize(kJackpotPopUpZ);
    // Reset after showPrize(), which therefore still finds the jackpot at the amount won.
    setJackpot(FirstRunDefaults::kJackpot);
}

// Takes 100 pieces of its own from the batch, so that bursts can overlap in time: quarter 2 uses
// children 200 to 299. This relies on the batch holding the pieces of addConfetti() and on quarter
// being 0 to 3.
void DailySpin::burstConfetti(int quarter, float x) {
    const Point centre{x, static_cast<float>(kLowestBurst + randomBelow(kBurstHeights))};
    for (int i = 0; i < kPiecesPerBurst; ++i) {
        const float radius = kSpiralPoints * static_cast<float>(i);
        const float angle = kSpiralRadians * static_cast<float>(i);
        Node* piece = confettiBatch->children()[quarter * kPiecesPerBurst + i];
        piece->setPosition(centre);
        piece->run(act::moveTo(kBurstSeconds, centre + Point{std::cos(angle), std::sin(angle)} * radius));
    }
}

// Moves the burst pieces down by one frame. Even and odd pieces sway and tumble in opposite
// directions.
void DailySpin::dropConfetti() {
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = confettiBatch->children()[i];
        // Skips pieces that wait off stage or have landed, and those still flying out, whose
        // position belongs to the running action.
        if (piece->position().y <= 0 || piece->isRunningAction()) continue;
        const float side = i % 2 == 0 ? 1 : -1;
        const float drift = side * kDriftPoints * static_cast<float>(confettiDrift);
        piece->setPosition(piece->position() + Point{drift, -kFallPoints});
        piece->setRotation(piece->rotation() + side * kTumbleDegrees);
    }
    // The sway turns on the 101st call, as the count has to pass 100.
    if (++confettiFrames > kDriftFrames) {
        confettiFrames = 0;
        confettiDrift = -confettiDrift;
    }
}
