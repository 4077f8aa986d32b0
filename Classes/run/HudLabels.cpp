// The HUD's figures and signs: distance, air time, zapper count-down, warning and the control pictures.

#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/CarCatalogue.h"
#include "Classes/run/HudLayer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0f / 60;
// Four frames at a sixtieth of a second make about 15 refreshes a second.
constexpr double kFramesPerRefresh = 4;
constexpr float kZapperSeconds = 10;
constexpr float kAirTimeWorthShowing = 1;
constexpr float kQuickly = 0.1f;

// Shared by the whole file, so it carries over from one run's HUD to the next.
double sinceLabelRefresh = 0;

std::string bestText(int metres) {
    return fmt::format("BEST {}M", metres);
}

std::string airTimeText() {
    return fmt::format("{:.2f}", newAirTime);
}

// Both actions run side by side. The x is fixed at 240, whatever the node's own x was.
void slide(Node* node, const ActionRef& fade, float y) {
    node->run(fade);
    node->run(act::moveTo(kQuickly, {240, y}));
}

// Opacity and scale go to zero before the node becomes visible, so it doesn't flash at its old
// size. It then grows to the overshoot and settles at the final scale, in 0.2 seconds.
void popUp(Node* node, float overshoot, float scale) {
    node->setOpacity(0);
    node->setScale(0);
    node->setVisible(true);
    node->run(act::fadeTo(kQuickly, 255));
    node->run(act::sequence({act::scaleTo(kQuickly, overshoot), act::scaleTo(kQuickly, scale)}));
}

}  // namespace

void HudLayer::addLabels() {
    const float s = contentScale();
    zapperLabel = add(make<Label>("", font::normalOutline),
                      {.at = Point{447, 265}, .anchor = anchor::right, .scale = 0.1f * s, .z = 32});

    bestDistance = settings().getInt(stored::highDistance(selectedCarKey()));
    // Without a stored distance for this car the record counts as shown already, so a first run
    // gets no record stamp.
    recordShown = bestDistance == 0;
    bestLabel = add(make<Label>(bestText(bestDistance), font::normalOutline),
                    {.at = Point{475, 282}, .anchor = anchor::bottomRight, .scale = 0.3f * s});
    bestLabel->setColour({255, 0, 0});

    warningSign =
        hudBatch->add(make<Sprite>("warning.png"), {.at = Point{200, 170}, .scale = 0.2f, .visible = false, .z = 31});
    logLine("ALMOST ALL LOADED 1");

    // Without HD art both pointers stay null. update tests the sign before it calls updateAirTime,
    // and since only that method sets airTimeShown, refreshLabels doesn't reach the null label
    // either.
    if (isHdArt()) {
        airTimeSign =
            add(make<Sprite>("air_time.png"), {.at = Point{240, 40}, .anchor = anchor::bottom, .opacity = 0, .z = 9});
        airTimeLabel = add(make<Label>(fmt::format("{:.1f}", newAirTime), font::greyGradient),
                           {.at = Point{230, 20}, .anchor = anchor::bottom, .scale = 0.45f * s, .opacity = 0, .z = 10});
    }
    distanceLabel = add(make<Label>("0", font::normalOutline),
                        {.at = Point{475, 320}, .anchor = anchor::topRight, .scale = 0.75f * s, .z = 10});
}

// Both control pictures are made even when tilting steers, only invisible, because fadeButtons
// later uses them without a test.
void HudLayer::addControlPictures() {
    const bool tapping = storedControlMethod() != ControlMethod::tilt;
    const auto addPicture = [this](std::string_view frame, Point at, bool visible) {
        return hudBatch->add(make<Sprite>(frame), {.at = at, .anchor = anchor::bottomLeft, .visible = visible});
    };
    leftControl = addPicture("left_button.png", {5, 0}, tapping);
    rightControl = addPicture("left_button.png", {475, 0}, tapping);
    // Mirrors the left picture about its anchor, its left edge, so it reaches leftwards from x
    // 475.
    rightControl->setScaleX(-1);
    pauseSign = addPicture("pause.png", {10, 300}, true);
}

void HudLayer::updateAirTime() {
    const bool wanted = newAirTime > kAirTimeWorthShowing;
    // Acts only on a change, and only when the last slide has ended. A change during a slide is
    // not lost, as the comparison is made again in the next frame.
    if (wanted == airTimeShown || airTimeLabel->isRunningAction() || airTimeSign->isRunningAction()) return;
    airTimeShown = wanted;
    if (wanted) {
        slide(airTimeLabel, act::fadeIn(kQuickly), 45);
        slide(airTimeSign, act::fadeIn(kQuickly), 60);
        // refreshLabels writes this text only while the label is shown, so it would otherwise
        // slide in with an old figure.
        airTimeLabel->setText(airTimeText());
    } else {
        slide(airTimeLabel, act::fadeOut(kQuickly), 35);
        slide(airTimeSign, act::fadeOut(kQuickly), 50);
    }
}

// zapperIsActive starts the display and is cleared here when the countdown falls below 1. update
// takes time off in the same frame that sets the 10, so the figures run from 9 to 1 and the
// display lasts about nine seconds.
void HudLayer::updateZapper() {
    if (!zapperIsActive) return;
    if (!zapperShown && !zapperIcon->isRunningAction() && !zapperLabel->isRunningAction()) {
        zapperShown = true;
        zapperCountdown = kZapperSeconds;
        popUp(zapperLabel, 0.8f * contentScale(), 0.5f * contentScale());
        popUp(zapperIcon, 0.7f, 0.6f);
    }
    if (zapperShown && zapperCountdown < 1) {
        zapperShown = false;
        zapperIsActive = false;
        zapperLabel->run(act::fadeTo(kQuickly, 0));
        zapperIcon->run(act::fadeTo(kQuickly, 0));
    }
}

void HudLayer::refreshLabels(float dt) {
    sinceLabelRefresh += dt;
    if (sinceLabelRefresh <= kFramesPerRefresh * kFrameSeconds) return;
    // Restarting at one frame instead of zero makes up for the strict comparison: at a steady
    // sixtieth of a second, four more frames bring it to five and over the limit. From zero it
    // would take five.
    sinceLabelRefresh = kFrameSeconds;

    const int metres = static_cast<int>(distance_);
    distanceLabel->setText(fmt::format("{}M", metres));
    // bestDistance itself stays at the stored value, because update compares against it to find a
    // new record. The cast cuts off fractions, so 123.9 reads 123.
    if (metres > bestDistance) bestLabel->setText(bestText(metres));
    if (airTimeShown) airTimeLabel->setText(airTimeText());
    if (zapperShown && zapperCountdown >= 1) zapperLabel->setText(std::to_string(static_cast<int>(zapperCountdown)));
}

// Starts transparent and then visible, so that it fades in. Five pulses of 0.8 seconds and two
// fades of 0.1 make 4.2 seconds, after which the sign is transparent but still flagged visible.
void HudLayer::warningReached(Object*) {
    warningSign->setOpacity(0);
    warningSign->setVisible(true);
    playEffect("warning");
    const ActionRef pulse = act::sequence({act::scaleTo(0.4f, 1.44f), act::scaleTo(0.4f, 0.8f)});
    warningSign->run(act::sequence({act::fadeTo(kQuickly, 255), act::repeat(pulse, 5), act::fadeTo(kQuickly, 0)}));
}

// Meant to run once, from the timer set in init. The members become null at once, while the
// pictures stay in hudBatch for the second of fading until removeButton takes them out.
void HudLayer::fadeButtons() {
    const ActionRef leave = act::sequence({act::fadeOut(1), act::callWithNode([this](Node* n) { removeButton(n); })});
    std::exchange(leftControl, nullptr)->run(leave);
    std::exchange(rightControl, nullptr)->run(leave);
}

void HudLayer::removeButton(Node* picture) {
    hudBatch->remove(picture);
}
