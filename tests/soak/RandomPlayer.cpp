/*
 * Feeds a sitting random input, one frame at a time. While a background spell lasts, playFrame
 * mainly counts it down; otherwise it first moves the strokes already under way and then, when the
 * idle count has run out, draws an act from a weighted table. Touching acts merely put strokes
 * into free finger slots, and moveFingers turns them into down, move and up events from the next
 * frame on. The draws all come from the sitting's dice, so adding, dropping or reordering one
 * changes what a seed plays.
 */
#include "tests/soak/RandomPlayer.h"

#include <algorithm>

#include "Classes/core/Art.h"
#include "Classes/core/Buttons.h"
#include "Classes/run/HudLayer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/Inspect.h"

using namespace engine;

namespace {

/// A wobbling button calls back after 12 frames, a plain one after 6.
constexpr int kLongestPressFrames = 13;
constexpr int kSecondsPerHour = 3600;
constexpr Rect kPauseCorner{0, 280, 110, 100};
constexpr Rect kFooter{-40, -40, 560, 100};

Point whole(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Tells whether a touch could end the page or run: the pause corner during a run, the footer strip
// on other screens. The main menu and the game-over screen are exempt, so there the whole window
// may be touched.
bool leadsAway(Point place) {
    const std::string screen = screenName();
    if (screen == "MainMenu" || screen == "GameOver") return false;
    return (screen == "GameLayer" ? kPauseCorner : kFooter).contains(place);
}

bool isButton(const Node& node) {
    return dynamic_cast<const SpriteWithZoom*>(&node) || dynamic_cast<const SpriteWSel*>(node.parent());
}

/// The hula girl and the confetti sway on from one sitting to the next: a seed that aimed at them would not replay.
bool isOrnament(const Sprite& sprite) {
    if (sprite.frame()->name == "pause.png") return false;
    return dynamic_cast<const SpriteBatch*>(sprite.parent()) || dynamic_cast<const HudLayer*>(sprite.parent());
}

/// The middles of the sprites in the window, those under a dialog included.
std::vector<Point> spritePlaces(bool buttonsOnly) {
    std::vector<Point> places;
    forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || isOrnament(*sprite) || (buttonsOnly && !isButton(node))) return;
        const Point place = centreInWindow(node);
        if (Rect{0, 0, kWindow.width, kWindow.height}.contains(place)) places.push_back(place);
    });
    return places;
}

}  // namespace

void RandomPlayer::playFrame() {
    if (framesInBackground > 0) {
        if (dice.oneIn(10)) answerMarket();
        if (--framesInBackground == 0) sitting.host.enterForeground();
    } else {
        moveFingers();
        // A count of n leaves n frames without a new act: 2 goes to 1, 0, then -1, and the third
        // frame acts.
        if (--framesToNextAct < 0) act();
    }
    sitting.host.frame();
}

void RandomPlayer::letGo() {
    fingers = {};
    for (int finger = 0; finger < std::ssize(fingers); ++finger) input().fingerUp(finger);
    framesInBackground = 0;
    sitting.host.enterForeground();
}

void RandomPlayer::act() {
    struct Habit {
        int percent;
        void (RandomPlayer::*perform)();
    };
    // The percentages must add up to 100. With a smaller sum, a high draw would run off the end of
    // the table and there would be no habit to call.
    static constexpr auto kHabits = std::to_array<Habit>({
        {42, &RandomPlayer::tap},
        {14, &RandomPlayer::tapInABurst},
        {8, &RandomPlayer::tapTwice},
        {17, &RandomPlayer::drag},
        {4, &RandomPlayer::hold},
        {1, &RandomPlayer::pressBack},
        {2, &RandomPlayer::goToBackground},
        {4, &RandomPlayer::answerMarket},
        {1, &RandomPlayer::jumpTheClock},
        {5, &RandomPlayer::tilt},
        {2, &RandomPlayer::rest},
    });

    // Both this and restless are set before the habit runs: rest overwrites the idle count, and
    // begin reads restless.
    framesToNextAct = dice.between(0, 20);
    restless = dice.oneIn(8);
    int draw = dice.between(1, 100);
    // Takes each share off the draw until nothing is left: 60 becomes 18 after the taps, 4 after
    // the bursts and -4 at the third entry, so tapTwice is performed.
    const auto* habit = std::ranges::find_if(kHabits, [&](const Habit& each) { return (draw -= each.percent) <= 0; });
    (this->*habit->perform)();
}

void RandomPlayer::moveFingers() {
    for (int finger = 0; finger < std::ssize(fingers); ++finger) {
        auto& stroke = fingers[finger];
        if (!stroke || stroke->delay-- > 0) continue;
        if (!std::exchange(stroke->landed, true)) {
            logLine("soak: frame {}: finger {} lands at {} {}", sitting.frames(), finger, stroke->at.x, stroke->at.y);
            input().fingerDown(finger, stroke->at);
        } else if (stroke->step != Point{}) {
            stroke->at = stroke->at + stroke->step;
            input().fingerMoved(finger, stroke->at);
        }
        // Counts the frames after the landing: 0 lifts in the landing frame, while 2 gives a drag
        // two moves and lifts it along with the second.
        if (stroke->frames-- > 0) continue;
        logLine("soak: frame {}: finger {} lifts at {} {}", sitting.frames(), finger, stroke->at.x, stroke->at.y);
        input().fingerUp(finger);
        stroke.reset();
    }
}

void RandomPlayer::begin(const Stroke& stroke) {
    // Checks the starting place alone, so a drag may still slide into the footer. A stroke is
    // dropped here, or when all five fingers are busy.
    if (!restless && leadsAway(stroke.at)) return;
    auto* free = std::ranges::find_if(fingers, [](const auto& finger) { return !finger; });
    if (free != fingers.end()) *free = stroke;
}

Point RandomPlayer::anywhere() {
    return {static_cast<float>(dice.between(0, static_cast<int>(kWindow.width))),
            static_cast<float>(dice.between(0, static_cast<int>(kWindow.height)))};
}

Point RandomPlayer::target() {
    if (dice.oneIn(4)) return anywhere();
    const auto places = spritePlaces(dice.oneIn(3));
    if (places.empty()) return anywhere();
    // Off the middle, so that a finger also finds the places where two touch areas overlap.
    const int spread = dice.oneIn(3) ? 40 : 0;
    const int across = dice.between(-spread, spread);
    const int up = dice.between(-spread, spread);
    return dice.pick(places) + whole(across, up);
}

void RandomPlayer::tap() {
    begin({.at = target(), .frames = dice.between(0, 5)});
}

void RandomPlayer::tapInABurst() {
    // With no spread the taps land in the same frame under different fingers; otherwise they are
    // scattered over the length of a press.
    const int spread = dice.oneIn(2) ? 0 : kLongestPressFrames;
    for (int taps = dice.between(2, 4); taps > 0; --taps) {
        begin({.at = target(), .delay = dice.between(0, spread), .frames = dice.between(0, 3)});
    }
}

void RandomPlayer::tapTwice() {
    const Point place = target();
    begin({.at = place});
    // The first tap still holds its slot here, so the second goes to another finger and lands 1 to
    // 13 frames later, up to just past the 12 frames of a wobbling press.
    begin({.at = place, .delay = dice.between(1, kLongestPressFrames)});
}

void RandomPlayer::drag() {
    const int speed = dice.pick(std::array{3, 15, 50});
    const int across = dice.between(-speed, speed);
    const int up = dice.between(-speed, speed);
    begin({.at = anywhere(), .step = whole(across, up), .frames = dice.between(2, 15)});
}

void RandomPlayer::hold() {
    begin({.at = target(), .frames = dice.between(10, 120)});
}

void RandomPlayer::pressBack() {
    logLine("soak: frame {}: back key", sitting.frames());
    input().backKey();
}

void RandomPlayer::goToBackground() {
    logLine("soak: frame {}: to the background", sitting.frames());
    sitting.host.enterBackground();
    framesInBackground = dice.between(1, 10);
}

void RandomPlayer::answerMarket() {
    using enum platform::PurchaseOutcome;
    if (!sitting.host.platform().answerPurchase(dice.pick(std::array{approve, cancel, fail}))) return;
    logLine("soak: frame {}: the market answers", sitting.frames());
    sitting.watchdog.note("market");
}

void RandomPlayer::jumpTheClock() {
    const int hours = dice.pick(std::array{-48, -1, 1, 23, 25, 24 * 400});
    logLine("soak: frame {}: the clock jumps {} h", sitting.frames(), hours);
    sitting.host.advanceCalendar(hours * kSecondsPerHour);
}

void RandomPlayer::tilt() {
    sitting.host.tilt(dice.oneIn(2) ? 0 : dice.between(-100, 100) / 100.0);
}

void RandomPlayer::rest() {
    framesToNextAct = dice.between(30, 180);
}
