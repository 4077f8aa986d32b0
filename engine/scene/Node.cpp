/*
 * Keeps a tree of nodes, with their placement, their presence on stage and their actions and
 * timers. A parent holds references to its children, and they point back through a plain `owner`.
 * adopt() keeps the children sorted by depth, which visit() needs to draw them in order. Stage
 * changes run down the tree and call hooks that may alter it, so those walks use copies of the
 * child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Scheduler.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

template <class Job, class Matches>
void stopWhere(std::vector<std::shared_ptr<Job>>& jobs, Matches matches) {
    // The scheduler was handed the same job objects, so erasing them here is not enough: the flag
    // marks them as stopped for whoever else holds them.
    for (const auto& job : jobs) job->stopped = job->stopped || matches(*job);
    std::erase_if(jobs, [](const auto& job) { return job->stopped; });
}

constexpr auto always = [](const auto&) { return true; };

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // A child may outlive its parent through another reference, and must not then call
    // removeFromParent() on a dead owner.
    for (const auto& child : nodes) child->owner = nullptr;
}

Transform Node::toParent() const {
    const Point pivotPoint{pivot.x * extent.width, pivot.y * extent.height};
    const float sine = degrees == 0 ? 0 : std::sin(degrees * kRadiansPerDegree);
    const float cosine = degrees == 0 ? 1 : std::cos(degrees * kRadiansPerDegree);
    // Positive degrees turn clockwise: at 90, the point (1, 0) goes to (0, -1).
    Transform transform{cosine * stretch.x, -sine * stretch.x, sine * stretch.y, cosine * stretch.y, 0, 0};

    // Puts the pivot where it belongs after scaling and turning. A 100x50 node with a centred
    // anchor at (200, 100) and scale 2 starts at (100, 50). If it is not placed by its anchor, it
    // starts at (150, 75), and at scale 1 exactly at its position.
    const Point origin = (isPlacedByAnchor() ? place : place + pivotPoint) - transform.apply(pivotPoint);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Rect Node::boundingBox() const {
    const Transform transform = toParent();
    // The absolute parts add up to the upright box around the turned node: 100x50 at 90 degrees
    // becomes 50x100.
    const Size size{std::abs(transform.a * extent.width) + std::abs(transform.c * extent.height),
                    std::abs(transform.b * extent.width) + std::abs(transform.d * extent.height)};
    return Rect::around(transform.apply(extent.centre()), size);
}

void Node::setOpacity(int opacity) {
    alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find_if(nodes, [tag](const auto& child) { return child->label == tag; });
    return found == nodes.end() ? nullptr : found->get();
}

void Node::adopt(Node& child, const Placement& placement) {
    // Leaving the old parent stops the child's actions and timers and those of its descendants.
    child.removeFromParent();
    if (placement.anchor) child.setAnchor(*placement.anchor);
    if (placement.at) child.setPosition(*placement.at);
    if (placement.scale) child.setScale(*placement.scale);
    if (placement.rotation) child.setRotation(*placement.rotation);
    if (placement.opacity) child.setOpacity(*placement.opacity);
    if (placement.visible) child.setVisible(*placement.visible);
    if (placement.tag) child.setTag(*placement.tag);
    child.depth = placement.z;
    child.owner = this;
    // Inserting after equals draws a newer child over older ones of the same depth: a 0 added to
    // 0, 0, 5 becomes the third.
    nodes.emplace(std::ranges::upper_bound(nodes, child.depth, {}, [](const auto& node) { return node->depth; }),
                  &child);
    if (onStage) child.enterStage();
}

void Node::remove(Node* child) {
    if (!child || child->owner != this) return;
    const CallScope scope(child);
    child->leaveStage();
    child->stopEverything();
    child->owner = nullptr;
    // Erased last, because this list may hold the final reference. The search is by pointer, as
    // hooks may have changed the list meanwhile.
    std::erase_if(nodes, [child](const auto& node) { return node.get() == child; });
}

void Node::removeAllChildren() {
    // The loop ends because adopt() made this node the owner of each child; remove() ignores a
    // child with another owner.
    const CallScope scope(this);
    while (!nodes.empty()) remove(nodes.back());
}

void Node::removeFromParent() {
    if (owner) owner->remove(this);
}

void Node::run(ActionRef action, int tag) {
    auto progress = action->start();
    actions.push_back(
        std::make_shared<RunningAction>(RunningAction{this, std::move(action), std::move(progress), tag}));
    scheduler().add(actions.back());
}

void Node::stopAction(const Action* action) {
    stopWhere(actions, [action](const RunningAction& running) { return running.action.get() == action; });
}

void Node::stopActionWithTag(int tag) {
    stopWhere(actions, [tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    stopWhere(actions, always);
}

void Node::startTimer(TimerMethod method, float interval, bool repeats) {
    for (const auto& timer : timers) {
        if (timer->method != method) continue;
        // Starting a method that is already scheduled changes its timer in place instead of adding
        // a second.
        timer->interval = interval;
        timer->repeats = repeats;
        return;
    }
    timers.push_back(std::make_shared<Timer>(Timer{this, method, interval, repeats}));
    scheduler().add(timers.back());
}

void Node::stopTimer(TimerMethod method) {
    stopWhere(timers, [&method](const Timer& timer) { return timer.method == method; });
}

void Node::unscheduleAll() {
    stopWhere(timers, always);
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : nodes) child->stopEverything();
}

void Node::enterStage() {
    if (onStage) return;
    const CallScope scope(this);
    // Set before the children enter, so that a child adopted by one of their hooks enters at once.
    onStage = true;
    for (const auto& child : std::vector(nodes)) {
        // An earlier child's hook may have taken this node off the stage or moved a later child
        // elsewhere.
        if (onStage && child->owner == this) child->enterStage();
    }
    // The node's own hook follows its children's, so a parent layer joins the input list after the
    // layers inside it. Leaving runs the other way round.
    if (onStage) enteredStage();
}

void Node::leaveStage() {
    if (!onStage) return;
    onStage = false;
    leftStage();
    for (const auto& child : std::vector(nodes)) child->leaveStage();
}

void Node::visit(const Transform& parentToWindow) {
    if (!shown) return;
    // Applied from right to left: the view's centre moves to the origin, then come the node's own
    // placement and its parent's.
    const Transform toWindow = parentToWindow * toParent() * Transform{.tx = -view.centre.x, .ty = -view.centre.y};

    auto child = nodes.begin();
    // Children of negative depth lie behind the node's own drawing. The iterator carries on below,
    // so draw() must not add or remove children.
    for (; child != nodes.end() && (*child)->depth < 0; ++child) (*child)->visit(toWindow);
    // Set after those children, since each of them has put its own transform in place.
    renderer().setTransform(toWindow);
    draw();
    for (; child != nodes.end(); ++child) (*child)->visit(toWindow);
}

}  // namespace engine
