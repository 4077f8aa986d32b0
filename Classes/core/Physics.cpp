/*
 * Stores node pointers and fixture codes in Box2D's integer user data and reads them back
 * unchanged.
 */
#include "Classes/core/Physics.h"

#include <bit>
#include <cstdint>

engine::Node* nodeOf(b2Body& body) {
    return std::bit_cast<engine::Node*>(body.GetUserData().pointer);
}

void setNode(b2Body& body, engine::Node* node) {
    body.GetUserData().pointer = std::bit_cast<std::uintptr_t>(node);
}

int tagOf(b2Body& body) {
    const engine::Node* node = nodeOf(body);
    return node ? node->tag() : 0;
}

int codeOf(b2Fixture& fixture) {
    return static_cast<int>(fixture.GetUserData().pointer);
}

void setCode(b2FixtureDef& fixture, int code) {
    fixture.userData.pointer = static_cast<std::uintptr_t>(code);
}

void giveUnitMass(b2Body& body) {
    // With no rotational inertia, contacts cannot set the body spinning.
    const b2MassData oneKilogram{.mass = 1, .center = {0, 0}, .I = 0};
    body.SetMassData(&oneKilogram);
}

void park(b2Body& body, const b2Vec2& place) {
    body.SetTransform(place, 0);
    // Putting a body to sleep also clears its velocities, so it does not drift from its place.
    body.SetAwake(false);
}
