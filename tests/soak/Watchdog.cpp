/*
 * Checks the running game between frames and throws SoakFailure at the first state that cannot be
 * right. inspect goes through the stored balances, the run variables and the data files, now and
 * then through the nodes and bodies, and then looks at the open screens. followScreen comes last
 * and works with memory from frame to frame: the screen in front, the frames without touches and
 * whether the car lay wrecked.
 */
#include "tests/soak/Watchdog.h"

#include <box2d/box2d.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/Dialog.h"
#include "Classes/play/Car.h"
#include "engine/Engine.h"
#include "engine/base/DataFiles.h"
#include "tests/support/Inspect.h"
#include "tests/support/RunVariables.h"

using namespace engine;

namespace {

/// Longer than the loading screen with its fade, the longest that a player is ever kept waiting.
constexpr int kLongestDeafFrames = 12 * 60;
/// Walking every node and body takes longer than a frame does.
constexpr int kFramesBetweenWalks = 30;

void checkBalances() {
    for (const auto key : {stored::totalCoins, stored::spinsLeft, stored::boughtSpins, stored::jackPot}) {
        if (const int held = settings().getInt(key); held < 0) throw SoakFailure(fmt::format("{} is {}", key, held));
    }
}

void checkRunState() {
    for (const auto& [name, variable] : runVariables()) {
        const auto* number = std::get_if<float*>(&variable);
        if (number && !std::isfinite(**number)) throw SoakFailure(fmt::format("{} is {}", name, **number));
    }
}

void checkBodies(const b2World& world) {
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->GetPosition().IsValid() || !body->GetLinearVelocity().IsValid() || !b2IsValid(body->GetAngle())) {
            throw SoakFailure("a body's place or speed is not finite");
        }
    }
}

void checkNode(Node& node) {
    const Point3 camera = node.camera().centre;
    // One infinite or NaN term makes the whole sum infinite or NaN, so a single test covers all
    // seven values.
    if (!std::isfinite(node.position().x + node.position().y + node.rotation() + node.scaleX() + node.scaleY() +
                       camera.x + camera.y)) {
        throw SoakFailure(fmt::format("the placement of a {} is not finite", classOf(node)));
    }
    if (const auto* car = dynamic_cast<Car*>(&node); car && car->theCar()) checkBodies(*car->theCar()->GetWorld());
}

/// A page stands alone or under one dialog, which has all the touches; a run stands alone or under one overlay.
bool isSoundStack(const std::vector<Layer*>& screens) {
    // One screen is fine by itself; none, or three and more, is a fault.
    if (screens.size() != 2) return screens.size() == 1;
    if (classOf(*screens.front()) == "GameLayer") return classOf(*screens.back()) != "GameLayer";
    return dynamic_cast<Dialog*>(screens.back()) && !screens.front()->isTouchEnabled();
}

void checkStack(const std::vector<Layer*>& screens) {
    if (director().stackDepth() > 1) throw SoakFailure("a scene waits under the running one");
    if (isSoundStack(screens)) return;
    std::string names;
    for (const Layer* screen : screens) names += classOf(*screen) + (screen->isTouchEnabled() ? " (live) " : " ");
    throw SoakFailure(fmt::format("{} screens are open: {}", screens.size(), names));
}

}  // namespace

void Watchdog::inspect() {
    if (!director().runningScene()) return;
    checkBalances();
    checkRunState();
    if (dataFiles().missingCount() > 0) throw SoakFailure("a data file or a frame is missing");
    if (++inspections % kFramesBetweenWalks == 0) forEachNode(checkNode, true);

    const auto screens = openScreens();
    // Has to pass before followScreen, which takes the last screen unasked: an empty list is
    // turned away here.
    checkStack(screens);
    followScreen(screens);
}

void Watchdog::followScreen(const std::vector<Layer*>& screens) {
    const Layer& screen = *screens.back();
    if (classOf(screen) != front) {
        front = classOf(screen);
        seen.insert(front);
        logLine("soak: on {}", front);
    }

    const bool driving = front == "GameLayer" && !isGameStarting;
    // exchange stores this frame's state and hands back the last one's. A revive is thus a wreck
    // in one frame and, still driving, none in the next; a fresh run does not count while
    // isGameStarting is set.
    if (std::exchange(wrecked, driving && gameEnd) && driving && !gameEnd) seen.insert("revive");

    // Frames in which the director is not animating neither add to the count nor reset it; the
    // 721st deaf one throws.
    if (screen.isTouchEnabled() && screen.isActive() && !director().isInTransition()) {
        deafFrames = 0;
    } else if (director().isAnimating() && ++deafFrames > kLongestDeafFrames) {
        throw SoakFailure(front + " takes no touches");
    }
}
