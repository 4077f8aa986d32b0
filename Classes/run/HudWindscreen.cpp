// Blood on the windscreen, and the wiper that clears it.

#include <fmt/core.h>

#include <cmath>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/run/HudLayer.h"

using namespace engine;

namespace {

constexpr int kMostSplats = 6;
constexpr int kSplatPictures = 13;
constexpr float kFlightSeconds = 0.25f;
constexpr float kSweepDegrees = 220;

}  // namespace

// The wiper rests at -120 degrees, sweeps to 100 and comes back, one second each way. Both turns
// are relative, so they must run as a pair to end at rest.
void HudLayer::addWiper() {
    wiper =
        hudBatch->add(make<Sprite>("whipper.png"),
                      {.at = Point{240, -60}, .anchor = anchor::bottomRight, .scale = 1.2f, .rotation = -120, .z = 13});
    wiperBack = act::rotateBy(1, -kSweepDegrees);
    wiperForward = act::rotateBy(1, kSweepDegrees);
}

// The actions run side by side: the splat turns, flies and grows for a quarter of a second, then
// plays its frames. It fades after 6 seconds and goes after 8, unless the wiper comes first.
void HudLayer::sprayBlood(Point from) {
    if (splatCount >= kMostSplats) return;
    const std::string picture = fmt::format("splat_{:02}", randomBelow(kSplatPictures) + 1);
    Sprite* splat = hudBatch->add(make<Sprite>(numberedName(picture, 1, ".png")),
                                  {.at = from, .scale = 0.5f, .z = 20, .tag = kSplatTag});

    const auto x = static_cast<float>(randomBelow(450) + 10);
    const auto y = static_cast<float>(randomBelow(300) + 10);
    const auto degrees = static_cast<float>(randomBelow(360));
    splat->run(act::rotateTo(0.05f, degrees));
    splat->run(act::moveTo(kFlightSeconds, {x, y}));
    splat->run(act::sequence({act::scaleTo(kFlightSeconds, 1), numberedAnimation(picture, 1, 4, 0.075f, ".png")}));
    splat->run(
        act::sequence({act::wait(6), act::fadeTo(2, 0), act::callWithNode([this](Node* node) { removeSplat(node); })}));
    ++splatCount;
}

// Both the fade and the wiper end here, so splatCount matches the splats in the batch as long as
// each one passes through once.
void HudLayer::removeSplat(Node* splat) {
    hudBatch->remove(splat);
    --splatCount;
}

void HudLayer::cleanWindow() {
    // A second sweep on top of the first would add its relative turns to it.
    if (wiper->isRunningAction()) return;
    wiper->run(act::sequence({wiperForward, wiperBack}));
    playEffect("wiper");
}

void HudLayer::wipeSplats() {
    if (wiper->isRunningAction()) {
        const float length = wiper->contentSize().height * wiper->scale();
        const float radians = wiper->rotation() * kRadiansPerDegree;
        bladeStart = wiper->position();
        // Rotation runs clockwise from straight up, hence sine for x and cosine for y: 0 degrees
        // points up, 90 to the right.
        bladeEnd = bladeStart + Point{std::sin(radians), std::cos(radians)} * length;

        // Goes through a copy, because removeSplat changes the batch's list of children.
        for (const auto& child : std::vector(hudBatch->children())) {
            if (child->tag() != kSplatTag) continue;
            // A splat counts as a level line reaching its full width to either side of its
            // position.
            const Point reach{child->contentSize().width, 0};
            splatLeft = child->position() - reach;
            splatRight = child->position() + reach;
            if (segmentsIntersect(bladeStart, bladeEnd, splatLeft, splatRight)) removeSplat(child);
        }
    }
    if (autoWiperOn && splatCount >= kMostSplats) cleanWindow();
}
