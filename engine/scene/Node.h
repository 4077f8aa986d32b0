#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Node;
struct RunningAction;
struct Timer;

/// What Node::add() sets on a new child. Whatever is left out stays as it is.
struct Placement {
    std::optional<Point> at{};
    std::optional<Point> anchor{};
    std::optional<float> scale{};
    std::optional<float> rotation{};
    std::optional<int> opacity{};
    std::optional<bool> visible{};
    int z = 0;
    std::optional<int> tag{};
};

/// Shifts what a node holds by minus the centre, before the node's scale. The eye is only kept and read back.
struct Camera {
    Point3 eye;
    Point3 centre;
};

/// What a timer calls: a method of its node, with or without the seconds since its last call.
using TimerMethod = std::variant<void (Node::*)(float), void (Node::*)()>;

/// One element of the scene graph; it owns its children, which are placed from its lower-left corner.
/// Its actions and timers run only while it is on stage and not paused.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    Point position() const { return place; }
    virtual void setPosition(Point position) { place = position; }
    /// As a fraction of the content size: the point that position() places, and the pivot.
    Point anchor() const { return pivot; }
    void setAnchor(Point anchor) { pivot = anchor; }
    float scale() const { return stretch.x; }
    float scaleX() const { return stretch.x; }
    float scaleY() const { return stretch.y; }
    void setScale(float scale) { stretch = {scale, scale}; }
    void setScaleX(float scale) { stretch.x = scale; }
    void setScaleY(float scale) { stretch.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return degrees; }
    void setRotation(float rotation) { degrees = rotation; }
    /// In points, before scaling.
    Size contentSize() const { return extent; }
    void setContentSize(Size size) { extent = size; }
    Camera& camera() { return view; }
    const Camera& camera() const { return view; }

    /// From the node's own coordinates to its parent's, without the camera.
    Transform toParent() const;
    /// The upright box around the content, in the parent's coordinates.
    Rect boundingBox() const;

    bool isVisible() const { return shown; }
    void setVisible(bool visible) { shown = visible; }
    /// 0 to 255. Opacity and colour apply to the node's own picture, not to its children.
    int opacity() const { return alpha; }
    void setOpacity(int opacity);
    Colour colour() const { return hue; }
    void setColour(Colour colour) { hue = colour; }

    int tag() const { return label; }
    void setTag(int tag) { label = tag; }
    /// Any object that the game wants to find from the node; not owned.
    Object* userData() const { return attachment; }
    void setUserData(Object* data) { attachment = data; }

    Node* parent() const { return owner; }
    /// In drawing order: by z, and equal z in the order added. Those with z below 0 are drawn before this node.
    const std::vector<Ref<Node>>& children() const { return nodes; }
    int z() const { return depth; }
    Node* childWithTag(int tag) const;

    /// Places the child and takes a share in it. The pointer given back is good while it stays a child.
    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        adopt(*child, placement);
        return child.get();
    }
    /// Removing a node stops all actions and timers of it and of everything under it.
    void remove(Node* child);
    void removeAllChildren();
    void removeFromParent();

    void run(ActionRef action, int tag = kNoTag);
    /// A node counts as running an action until that action's last call-back has returned.
    bool isRunningAction() const { return !actions.empty(); }
    void stopAction(const Action* action);
    void stopActionWithTag(int tag);
    void stopAllActions();

    /// Calls the method every `interval` seconds, at most once a frame; 0 means every frame.
    /// Scheduling a method again only changes its interval.
    template <class T, class... Seconds>
    void schedule(void (T::*method)(Seconds...), float interval = 0) {
        startTimer(timerMethod(method), interval, true);
    }
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*method)(Seconds...), float delay) {
        startTimer(timerMethod(method), delay, false);
    }
    template <class T, class... Seconds>
    void unschedule(void (T::*method)(Seconds...)) {
        stopTimer(timerMethod(method));
    }
    void unscheduleAll();

    /// Holds this node's actions and timers, not its children's.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isOnStage() const { return onStage; }
    bool isActive() const { return onStage && !paused; }

    /// Draws the node and everything under it.
    void visit(const Transform& parentToWindow);

protected:
    Tint tint() const { return {hue, alpha}; }

    /// Draws the node's own picture, in its own coordinates.
    virtual void draw() {}
    /// The node has become part of the running scene; its children already have.
    virtual void enteredStage() {}
    virtual void leftStage() {}
    /// Whether position() places the anchor; otherwise it places the lower-left corner.
    virtual bool isPlacedByAnchor() const { return true; }

private:
    friend class Director;
    friend class Scheduler;

    template <class T, class... Seconds>
    static TimerMethod timerMethod(void (T::*method)(Seconds...)) {
        return static_cast<void (Node::*)(Seconds...)>(method);
    }

    void adopt(Node& child, const Placement& placement);
    void enterStage();
    void leaveStage();
    void stopEverything();
    void startTimer(TimerMethod method, float interval, bool repeats);
    void stopTimer(TimerMethod method);

    Point place;
    Point pivot;
    Point stretch{1, 1};
    float degrees = 0;
    Size extent;
    Camera view;
    Colour hue;
    std::uint8_t alpha = 255;
    bool shown = true;
    bool onStage = false;
    bool paused = false;
    int label = kNoTag;
    int depth = 0;
    Object* attachment = nullptr;
    Node* owner = nullptr;
    std::vector<Ref<Node>> nodes;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<Timer>> timers;
};

/// The root of what the director shows.
class Scene : public Node {};

}  // namespace engine
