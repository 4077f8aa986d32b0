/*
 * Brings the scene on top of the stack onto the stage and draws it, with a transition if one was
 * asked for. Pushing and replacing alter just the stack; changeScene(), run at both ends of
 * update(), sees that the top differs from `running` and makes the switch. Until
 * finishTransition() takes it off the stage, the old scene stays in `outgoing`.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Scheduler.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kShortestFrame = 0.001f;
constexpr float kLongestFrame = 0.05f;

std::uint8_t toOpacity(float fraction) {
    return static_cast<std::uint8_t>(std::lround(fraction * 255));
}

}  // namespace

void Director::replaceScene(Ref<Scene> scene, Transition how) {
    if (!stack.empty()) stack.pop_back();
    pushScene(std::move(scene), how);
}

void Director::pushScene(Ref<Scene> scene, Transition how) {
    stack.push_back(std::move(scene));
    // One slot serves all requests, so of several changes before the next changeScene() the last
    // one sets the transition.
    nextTransition = how;
}

void Director::dropCoveredScenes() {
    if (!stack.empty()) stack.erase(stack.begin(), stack.end() - 1);
}

void Director::update(float seconds) {
    if (paused) return;
    // A stall of 2 seconds counts as 0.05.
    seconds = std::clamp(seconds, kShortestFrame, kLongestFrame);

    changeScene();
    input().update(seconds);
    scheduler().update(seconds);
    transitionTime += seconds;
    if (transitionTime + kTimeTolerance >= transition.seconds) finishTransition();
    // Also now, so that a scene which has emptied itself in this frame is never drawn.
    changeScene();
}

void Director::changeScene() {
    if (stack.empty() || stack.back() == running) return;
    // An unfinished transition is completed first, so no more than two scenes are on stage at
    // once.
    finishTransition();
    input().cancelTouches();

    outgoing = std::exchange(running, stack.back());
    transition = nextTransition;
    transitionTime = 0;
    input().blocked = true;
    // In a cut the old scene leaves before the new one enters, and input is unblocked again.
    if (!outgoing || transition.kind == Transition::Kind::cut) finishTransition();
    running->enterStage();
}

void Director::finishTransition() {
    input().blocked = false;
    const Ref<Scene> scene = std::exchange(outgoing, nullptr);
    if (!scene) return;
    scene->leaveStage();
    // A scene that is merely covered keeps its actions and timers for its return; one that has
    // left the stack is stopped.
    if (std::ranges::find(stack, scene) == stack.end()) scene->stopEverything();
}

void Director::draw() {
    renderer().beginFrame(designSize);
    if (outgoing) {
        drawTransition();
    } else if (running) {
        running->visit({});
    }
    renderer().flush();
}

void Director::drawTransition() {
    const float progress = transition.seconds > 0 ? std::min(transitionTime / transition.seconds, 1.0f) : 1;
    const Rect window{0, 0, designSize.width, designSize.height};

    if (transition.kind == Transition::Kind::fade) {
        (progress < 0.5f ? outgoing : running)->visit({});
        renderer().setTransform({});
        // The black peaks halfway, where the scenes swap: progress 0.25 gives 1 - 0.5 = 0.5, or
        // opacity 128.
        renderer().fill(window, {{0, 0, 0}, toOpacity(1 - std::abs(2 * progress - 1))});
        return;
    }

    outgoing->visit({});
    // Queued drawing must reach the frame before it is copied. The old picture is then laid over
    // the new scene and fades out.
    renderer().flush();
    const auto before = make<Texture>(renderer().viewport());
    renderer().clear();
    running->visit({});
    renderer().setTransform({});
    // Starting at 1 with height -1 turns the copy upright, as its bottom row is stored first.
    constexpr Rect kBottomRowFirst{0, 1, 1, -1};
    renderer().drawTexture(*before, window, kBottomRowFirst, {{}, toOpacity(1 - progress)});
}

void Director::end() {
    // Emptied first, so that finishTransition() finds neither scene in the stack and stops both.
    stack.clear();
    finishTransition();
    outgoing = std::exchange(running, nullptr);
    finishTransition();
}

}  // namespace engine
