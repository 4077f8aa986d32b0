/*
 * Keeps a record of each pointer that is down, with the place the engine last heard of and the
 * newest one. move() only notes the newest; update() and release() pass it on.
 */
#include "desktop/Pointers.h"

#include <algorithm>
#include <cmath>

#include "Classes/core/Art.h"
#include "Classes/menus/common/Scroller.h"
#include "engine/input/Input.h"

using namespace engine;

void Pointers::press(Id id, Point location) {
    // A second press of the same id lifts its old finger first, so that no touch is left down.
    release(id);
    if (!Rect{0, 0, kWindow.width, kWindow.height}.contains(location)) return;
    held[id] = {.finger = ++lastFinger, .sent = location, .latest = location};
    input().fingerDown(lastFinger, location);
}

void Pointers::move(Id id, Point location) {
    if (const auto pointer = held.find(id); pointer != held.end()) pointer->second.latest = location;
}

void Pointers::release(Id id) {
    const auto pointer = held.extract(id);
    if (!pointer) return;
    // The last stretch since update() has to go out before the finger lifts.
    pointer.mapped().sendMove();
    input().fingerUp(pointer.mapped().finger);
}

void Pointers::update() {
    for (auto& [id, pointer] : held) pointer.sendMove();
}

void Pointers::Pointer::sendMove() {
    const Point step = latest - sent;
    if (std::max(std::abs(step.x), std::abs(step.y)) <= Scroller::kTremble) return;
    sent = latest;
    input().fingerMoved(finger, sent);
}
