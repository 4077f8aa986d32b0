#include "desktop/Pointers.h"

#include "Classes/core/Art.h"
#include "engine/input/Input.h"

using namespace engine;

void Pointers::press(Id id, Point location) {
    release(id);
    if (!Rect{0, 0, kWindow.width, kWindow.height}.contains(location)) return;
    held[id] = {.finger = ++lastFinger};
    input().fingerDown(lastFinger, location);
}

void Pointers::move(Id id, Point location) {
    if (const auto pointer = held.find(id); pointer != held.end()) pointer->second.movedTo = location;
}

void Pointers::release(Id id) {
    const auto pointer = held.extract(id);
    if (!pointer) return;
    pointer.mapped().sendMove();
    input().fingerUp(pointer.mapped().finger);
}

void Pointers::update() {
    for (auto& [id, pointer] : held) pointer.sendMove();
}

void Pointers::Pointer::sendMove() {
    if (const auto location = std::exchange(movedTo, std::nullopt)) input().fingerMoved(finger, *location);
}
