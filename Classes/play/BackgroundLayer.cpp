/*
 * Scrolls two skyline panels and, as each leaves on the left, puts it behind the other. Panel B's
 * wraps are counted, and enough of them pick the next city. The new pictures then arrive in a
 * fixed order: panel A's next wrap slips the transition sprite in ahead of it and posts the
 * notices, and panel B's wrap ends the change.
 */
#include "Classes/play/BackgroundLayer.h"

#include <algorithm>
#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr double kParallax = 0.1;
constexpr float kBackwardDrift = 1;  // points a frame
constexpr float kOverlap = 3;
constexpr float kTransitionRestX = -750;
constexpr int kPanels = 2;

std::string panelFrame(int city, int panel) {
    return fmt::format("background_{}_{}.png", city, panel);
}

std::string transitionFrame(int from, int to) {
    return fmt::format("transition_{}-{}.png", from, to);
}

void placeAt(Sprite& panel, float x) {
    panel.setPosition({x, 0});
}

void shift(Sprite& panel, float dx) {
    placeAt(panel, panel.position().x + dx);
}

}  // namespace

bool BackgroundLayer::init() {
    Layer::init();
    cityBatch = add(make<SpriteBatch>(artName("cities.png")));
    logLine("loaded citybatch");
    panelA = addPanel(panelFrame(city, 1), {0, 0});
    logLine("loaded bkg 1_1");
    panelB = addPanel(panelFrame(city, 2), {widthOf(*panelA) - kOverlap, 0});
    logLine("loaded bkg 1_2");
    transitionSprite = addPanel(transitionFrame(city, cityAfter(previousCity, city)), {-500, -2000});
    logLine("loaded transition 1_2");
    return true;
}

// The bottom left anchor makes a panel's x its left edge, which rightEdge and backwardDrift rely
// on.
Sprite* BackgroundLayer::addPanel(std::string_view frame, Point position) {
    return cityBatch->add(make<Sprite>(frame),
                          {.at = position, .anchor = anchor::bottomLeft, .scale = panelScale, .z = 5});
}

float BackgroundLayer::widthOf(const Sprite& panel) const {
    return panel.contentSize().width * panelScale;
}

float BackgroundLayer::rightEdge(const Sprite& panel) const {
    return panel.position().x + widthOf(panel);
}

// Moving 20 points forward shifts the panels by -2. Moving back uses the capped drift instead,
// except while the game is starting. At most one panel wraps in a frame.
void BackgroundLayer::updateWithPlayerPosition(Point previous, Point current, Terrain* terrain) {
    const bool goingBack = current.x < previous.x && !isGameStarting;
    const float dx = goingBack ? backwardDrift() : static_cast<float>(-(current.x - previous.x) * kParallax);

    transitionBackground();
    if (rightEdge(*panelA) < 0) {
        wrapPanelA(dx, *terrain);
    } else if (rightEdge(*panelB) < 0) {
        wrapPanelB(dx);
    } else {
        scrollPanels(dx);
    }
    if (transitionSprite->position().x > kTransitionRestX) shift(*transitionSprite, dx);
}

/// No panel wraps round to the left, so the drift stops before it would bare the window's edge.
float BackgroundLayer::backwardDrift() const {
    float spare = 0;
    for (const Sprite* panel : {panelA, panelB, transitionSprite}) {
        // Only panels still reaching into the window count. With the leftmost at -0.4 and the next
        // one far to the right, the spare is 0.4, so the panel stops exactly at the edge instead
        // of drifting the full point.
        if (rightEdge(*panel) > 0) spare = std::max(spare, -panel->position().x);
    }
    return std::min(kBackwardDrift, spare);
}

/// Picks the next city when this one has lasted long enough. Its pictures come as the panels wrap.
void BackgroundLayer::transitionBackground() {
    // The wrap of panel B that ends a change is not counted, hence the minus one: for a value of
    // 3, two counted wraps follow it. The countdown keeps a new change from starting during the
    // last.
    if (wrapCount != wrapsPerCity[cycleStep] - 1 || transitionCountdown != 0) return;
    // Both arguments are read before either field changes. If cityAfter(1, 2) gives 3, the pair
    // goes from 1, 2 to 2, 3.
    previousCity = std::exchange(city, cityAfter(previousCity, city));
    transitionCountdown = kPanels;
    wrapCount = 0;
    cycleStep = (cycleStep + 1) % kCityCycle.size();
}

void BackgroundLayer::wrapPanelA(float dx, Terrain& terrain) {
    placeAt(*panelA, rightEdge(*panelB) - kOverlap);
    scrollPanels(dx);
    if (transitionCountdown == 0) return;

    transitionSprite->setFrame(transitionFrame(previousCity, city));
    panelA->setFrame(panelFrame(city, 1));
    // The transition panel has not had this frame's scroll yet.
    if (--transitionCountdown == 1) placeAt(*transitionSprite, panelA->position().x - dx);
    // Makes room for the transition, so the order becomes old panel B, transition, new panel A,
    // each overlapping the next by kOverlap.
    shift(*panelA, widthOf(*transitionSprite) - kOverlap);

    // Reached once per change, because panel B's wrap brings the countdown to 0 before panel A
    // comes round again.
    terrain.transitionTerrain();
    notifications().post(notice::transitionTimeSky);
    notifications().post(notice::warningPoint);
}

void BackgroundLayer::wrapPanelB(float dx) {
    placeAt(*panelB, rightEdge(*panelA) - kOverlap);
    // Must come before the countdown drops below, or the wrap that ends a change would be counted
    // too.
    if (transitionCountdown == 0) ++wrapCount;
    scrollPanels(dx);
    if (transitionCountdown == 1) {
        panelB->setFrame(panelFrame(city, 2));
        --transitionCountdown;
    }
}

void BackgroundLayer::scrollPanels(float dx) {
    shift(*panelA, dx);
    shift(*panelB, dx);
}
