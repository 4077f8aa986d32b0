// The stamps for landings, mega boosts and a new record.

#include <algorithm>
#include <utility>

#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/run/HudLayer.h"

using namespace engine;

namespace {

// A stamp starts larger than it ends, so it seems to drop onto the glass.
struct StampLook {
    const char* frame;
    float startScale;
    float endScale;
};

/// In the order of the landing grades; their codes in the queue count from 1.
constexpr std::array kLandingLooks{
    StampLook{"perfect_landing.png", 3, 1.25f}, StampLook{"epic_landing.png", 5, 1.25f},
    StampLook{"great_landing.png", 5, 1.25f},   StampLook{"messy_landing.png", 5, 1},
    StampLook{"bad_landing.png", 5, 1},
};
constexpr StampLook kMegaBoostLook{"mega_boost.png", 5, 1};
// Has to lie outside the landing codes 1 to 5, or the two kinds would be confused in the queue.
constexpr int kMegaBoostCode = 943;

}  // namespace

// Each landing stamp gets the same index as its look, which showNextStamp relies on. They wait
// above the window until their first use.
void HudLayer::initStuntTextures() {
    const auto addAboveWindow = [this](const StampLook& look) {
        return hudBatch->add(make<Sprite>(look.frame), {.at = Point{240, 400}, .z = 25});
    };
    std::ranges::transform(kLandingLooks, landingStamps.begin(), addAboveWindow);
    megaBoostStamp = addAboveWindow(kMegaBoostLook);
}

void HudLayer::showStunts() {
    // Reading and clearing the flag in one go queues each boost once. It comes before the landings
    // of the same frame.
    if (std::exchange(megaBoostStarted, false)) stampQueue.push_back(kMegaBoostCode);

    for (int stunt = Stunt::perfect; stunt <= Stunt::megaBoost; ++stunt) {
        if (!std::exchange(stuntsArray[stunt], false)) continue;
        if (diceOn) kickDice();
        // A mega boost flag in the array only kicks the dice; its stamp comes from
        // megaBoostStarted above.
        if (stunt == Stunt::megaBoost) continue;
        // The grade after next from perfect gets code 3, and showNextStamp turns that into index
        // 2, the great landing.
        stampQueue.push_back(stunt - Stunt::perfect + 1);
        dressAmplitude = kFullDressSwing;
    }

    const bool busy = megaBoostStamp->isRunningAction() || std::ranges::any_of(landingStamps, &Node::isRunningAction);
    if (!stampQueue.empty() && !busy) showNextStamp();
}

// Needs a queue that isn't empty. Position, scale and visibility are set each time, because the
// sprite is used again and was left hidden at its end scale. Its action lasts 1.2 seconds and
// keeps showStunts from starting the next one.
void HudLayer::showNextStamp() {
    const int code = stampQueue.front();
    stampQueue.pop_front();
    const StampLook& look = code == kMegaBoostCode ? kMegaBoostLook : kLandingLooks[code - 1];
    Sprite* stamp = code == kMegaBoostCode ? megaBoostStamp : landingStamps[code - 1];

    stamp->setPosition({240, 220});
    stamp->setScale(look.startScale);
    stamp->setVisible(true);
    stamp->run(act::sequence({act::scaleTo(0.2f, look.endScale), act::wait(1),
                              act::callWithNode([this](Node* node) { fadeLandingStamp(node); })}));
}

void HudLayer::fadeLandingStamp(Node* stamp) {
    stamp->setVisible(false);
}

// Unlike the landing stamps, this sprite is made for the occasion and removed after one second.
// update calls it at most once a run, guarded by recordShown.
void HudLayer::showNewRecord() {
    playEffect("NewRecord_01");
    hudBatch->add(make<Sprite>("new-record.png"), {.at = windowSize.centre(), .scale = 0, .z = 10})
        ->run(act::sequence({act::scaleTo(0.5f, 1.2f), act::scaleTo(0.1f, 0.9f), act::wait(0.2f), act::scaleTo(0.2f, 0),
                             act::callWithNode([this](Node* node) { removeStamp(node); })}));
}

void HudLayer::removeStamp(Node* stamp) {
    hudBatch->remove(stamp);
}
