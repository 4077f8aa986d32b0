#include "Classes/menus/common/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/core/Art.h"
#include "Classes/menus/common/MenuPage.h"

using namespace engine;

namespace {

constexpr Rect kStillStrip{0, 0, kWindow.width, 40};
constexpr float kSpeedKeptPerFrame = 0.95f;

}  // namespace

void Scroller::attach(Node* node, Axis along, float least, float most) {
    list = node;
    axis = along;
    lowerLimit = least;
    upperLimit = most;
}

void Scroller::hold() {
    if (!std::exchange(touching, true)) lastPlace = place();
}

void Scroller::drag(const Touch& touch) {
    const float distance = (touch.location - touch.previousLocation).*axis;
    if (std::abs(distance) <= kTremble || kStillStrip.contains(touch.location)) return;
    dragged = true;
    moveBy(distance);
}

bool Scroller::release(const Touch& touch) {
    touching = false;
    if (std::exchange(dragged, false)) return false;
    return std::exchange(tapArmed, false) && !isInFooter(touch.location);
}

void Scroller::cancel() {
    touching = dragged = tapArmed = false;
    velocity = 0;
}

void Scroller::glide() {
    if (touching) {
        velocity = (place() - lastPlace) / 2;
        lastPlace = place();
    } else {
        velocity *= kSpeedKeptPerFrame;
        moveBy(velocity);
    }
}

void Scroller::moveBy(float distance) {
    Point position = list->position();
    position.*axis = std::clamp(place() + distance, lowerLimit, upperLimit);
    list->setPosition(position);
}
