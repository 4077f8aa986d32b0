#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace engine {

/// One finger on the screen, in the window's points. It keeps its address from its beginning to its end.
struct Touch {
    int finger = 0;
    Point location;
    Point previousLocation;
};

/// The touches of one event.
using Touches = std::span<const Touch* const>;

/// Gravity as the device feels it, in g; x is positive when its right side is lower.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

}  // namespace engine
