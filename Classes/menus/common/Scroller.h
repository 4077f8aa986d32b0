#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

/// Makes a row or column follow a dragging finger and glide on when it lifts, and tells a tap from a drag.
/// The glide counts frames, not seconds.
class Scroller {
public:
    /// A move of up to this many points is the tremble of a tapping finger.
    static constexpr float kTremble = 5;

    /// The coordinate that scrolls: &Point::x or &Point::y.
    using Axis = float engine::Point::*;

    /// The node's position is kept between `least` and `most`. Its page owns it.
    void attach(engine::Node* node, Axis along, float least, float most);

    /// Lifting the finger will be a tap, unless it drags first.
    void armTap() { tapArmed = true; }
    /// Stops the glide and measures the finger's speed from here on.
    void hold();
    /// Ignores a slow move, and any move at the foot of the window.
    void drag(const engine::Touch& touch);
    /// Lets the list glide. True when the touch was a tap, above the footer.
    bool release(const engine::Touch& touch);
    /// The touch was taken away: it is no tap, and the list stays where it is.
    void cancel();
    /// Call it once a frame.
    void glide();

    bool isDragged() const { return dragged; }

private:
    float place() const { return list->position().*axis; }
    void moveBy(float distance);

    engine::Node* list = nullptr;
    Axis axis = &engine::Point::y;
    float lowerLimit = 0;
    float upperLimit = 0;
    float lastPlace = 0;
    float velocity = 0;  ///< points per frame
    bool touching = false;
    bool dragged = false;
    bool tapArmed = false;
};
