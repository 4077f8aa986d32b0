#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that takes input while it is on stage. Its position places its lower-left corner; its anchor, the
/// centre by default, is only its pivot. It gets a touch's moves and end only if it got its beginning.
class Layer : public Node {
public:
    Layer();

    /// Makes the layer as large as the window.
    virtual bool init();

    bool isTouchEnabled() const { return takesTouches; }
    void setTouchEnabled(bool enabled) { takesTouches = enabled; }
    void setBackKeyEnabled(bool enabled) { takesBackKey = enabled; }
    void setAccelerometerEnabled(bool enabled) { takesAcceleration = enabled; }

protected:
    friend class Input;

    virtual void touchesBegan(Touches) {}
    virtual void touchesMoved(Touches) {}
    virtual void touchesEnded(Touches) {}
    virtual void touchesCancelled(Touches) {}

    /// Switches to single touches, offered ahead of all multi-touch layers, the lowest priority first.
    /// A touch that touchBegan() claims reaches no other layer.
    void swallowTouches(int priority) { swallowPriority = priority; }
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}

    virtual void backKeyPressed() {}
    virtual void accelerationChanged(const Acceleration&) {}

    /// An override must call the layer's.
    void enteredStage() override;
    void leftStage() override;
    bool isPlacedByAnchor() const override { return false; }

private:
    bool takesTouches = false;
    bool takesBackKey = false;
    bool takesAcceleration = false;
    std::optional<int> swallowPriority;
};

/// A new scene whose only child is the layer.
Ref<Scene> sceneWith(const Ref<Layer>& layer);

}  // namespace engine
