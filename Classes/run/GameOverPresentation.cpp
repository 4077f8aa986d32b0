// The results screen's timeline. All of it is set up at once, as actions that first wait for their time.

#include <array>
#include <utility>

#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/run/GameOver.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kRowSlideSeconds = 0.3f;
// The resting places are shared with skipToEnd(), so a skipped presentation ends with the same
// layout as a watched one.
constexpr Point kTitleRest{240, 285};
constexpr Point kDistanceTitleRest{85, 235};
constexpr Point kRecordStampRest{273, 205};

/// In the order of PresentationSound.
constexpr std::array kSounds{
    "main_transition",         "coin_counter", "titles_transition", "stunt_item_display", "show_bonus",
    "distance_zombie_counter", "record_stamp",
};

/// A larger figure is given longer to count.
template <class Figure>
float secondsToCount(Figure figure, Figure fair, Figure large) {
    // The limits themselves belong to the shorter time: 1000 metres get one second, 1001 get two
    // and 5001 get four.
    return figure > large ? 4 : figure > fair ? 2 : 1;
}

}  // namespace

void GameOver::present() {
    glassSprite->run(act::scaleTo(0.05f, 1));
    titleSprite->run(act::moveTo(kSlideSeconds, kTitleRest));
    cueSound(PresentationSound::mainTransition);
    timelineClock += 0.2f;

    slideIn(footerParts(), kSlideSeconds);
    timelineClock += 0.2f;

    cue(distanceTitle, act::moveTo(kRowSlideSeconds, kDistanceTitleRest));
    cueSound(PresentationSound::titlesTransition);
    timelineClock += 1.4f;
    cue(this, act::call([this] { countDistance(); }));
    timelineClock += secondsToCount(distance_, 1000.0f, 5000.0f);

    presentBonus();
    if (recordStamp) presentRecord();

    slideIn(coinsRowParts(), kRowSlideSeconds);
    cueSound(PresentationSound::titlesTransition);
    timelineClock += 0.4f;
    cue(this, act::call([this] { countCoins(); }));
    timelineClock += secondsToCount(currentCoins, 49, 199);

    bringInButtons();
    cueSound(PresentationSound::titlesTransition);
    // The clock has not moved since the buttons were cued, so taps begin to press them as soon as
    // they start sliding in.
    cue(this, act::call([this] { skippedToEnd(); }));
    schedule(&GameOver::update);
}

void GameOver::presentBonus() {
    cueSound(PresentationSound::recordStamp);
    // Counting waits until the fade below is over. The wait runs on the coin, so stopping the
    // children's actions cancels it too.
    cue(bonusCoin, act::sequence({act::wait(kSlideSeconds), act::call([this] { countBonusForDistance(); })}));
    for (Node* part : std::array<Node*, 3>{bonusCoin, bonusTitle, bonusLabel})
        cue(part, act::fadeTo(kSlideSeconds, 255));
    // Even a bonus of zero takes up one second here.
    timelineClock += secondsToCount(bonus, 40, 200);
}

void GameOver::presentRecord() {
    const ActionRef pause = act::wait(0.1f);
    cue(recordStamp, act::sequence({pause, act::moveTo(0.2f, kRecordStampRest)}));
    // The fade and the two scalings last 0.2 seconds together, the same as the move, so the stamp
    // lands and settles at once.
    cue(recordStamp,
        act::sequence({pause, act::fadeTo(0.05f, 255), act::scaleTo(0.075f, 1.2f), act::scaleTo(0.075f, 1.1f)}));
    cueSound(PresentationSound::recordStamp);
    timelineClock += 1.5f;
}

std::vector<GameOver::Rest> GameOver::footerParts() const {
    return {{footerBar, {240, 0}}, {footerCoin, {230, -2}}, {balanceLabel, {245, 7}}, {addCoinsButton, {180, 16}}};
}

std::vector<GameOver::Rest> GameOver::coinsRowParts() const {
    return {{coinsTitle, {110, 175}}, {coinsIcon, {95, 160}}};
}

void GameOver::bringInButtons() {
    const std::array<Rest, 5> buttons{{{homeButton, {25, 17}},
                                       {settingsButton, {75, 17}},
                                       {shopButton, {415, 17}},
                                       {retryButton, {155, 128}},
                                       {carsButton, {325, 128}}}};
    // These slides do not advance the clock, so all five buttons and the vanishing hint move
    // together.
    slideIn(buttons, kSlideSeconds);
    cue(tapToSkipLabel, act::scaleTo(kSlideSeconds, 0));
}

void GameOver::cue(Node* node, const ActionRef& action) {
    // The delay is fixed when the action is built; later changes to the clock do not shift it.
    node->run(act::sequence({act::wait(timelineClock), action}));
}

void GameOver::cueSound(PresentationSound sound) {
    // Sounds hang on the layer itself, so its stopAllActions() silences those still to come.
    cue(this, act::call([this, sound] { playGameOverSound(sound); }));
}

void GameOver::slideIn(std::span<const Rest> parts, float seconds) {
    for (const Rest& part : parts) cue(part.node, act::moveTo(seconds, part.place));
}

void GameOver::playGameOverSound(PresentationSound sound) {
    // The enum starts at 1 and the array at 0, so mainTransition takes entry 0.
    playEffect(kSounds.at(static_cast<int>(sound) - 1));
}

void GameOver::skippedToEnd() {
    presentationFinished = true;
}

void GameOver::skipToEnd() {
    // Sets the flag and tells whether it was set already, so the jump to the end happens at most
    // once.
    if (std::exchange(presentationFinished, true)) return;
    // Stops any counter under way. It stops the background's timer too, which is why that is
    // scheduled again.
    unscheduleAll();
    schedule(&GameOver::update);
    // The starts of the distance and coin counters wait on the layer; left alone, they would begin
    // counting again over the final figures.
    stopAllActions();
    for (const auto& child : children()) {
        if (child.get() != footerCoin) child->stopAllActions();
    }

    glassSprite->setScale(1);
    titleSprite->setPosition(kTitleRest);
    distanceTitle->setPosition(kDistanceTitleRest);
    for (const auto& parts : {footerParts(), coinsRowParts()}) {
        for (const Rest& part : parts) part.node->setPosition(part.place);
    }
    for (Node* part : std::array<Node*, 3>{bonusCoin, bonusTitle, bonusLabel}) part->setOpacity(255);
    if (recordStamp) {
        recordStamp->setPosition(kRecordStampRest);
        recordStamp->setOpacity(255);
        recordStamp->setScale(0.9f);
    }

    // The clock still stands at the end of the full timeline. Back at zero, the buttons slide in
    // now instead of seconds later.
    timelineClock = 0;
    bringInButtons();
    // The counters may have stopped anywhere, so the labels get the final figures directly.
    showDistance(distance_);
    showBonus(bonus);
    showCoins(currentCoins, bonus);
}
