#pragma once

// Between Box2D's metres and untyped user data, and the game's points and nodes.

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

/// Points per metre.
inline constexpr float PTM_RATIO = 32;

inline engine::Point toPoints(const b2Vec2& metres) {
    return {metres.x * PTM_RATIO, metres.y * PTM_RATIO};
}

inline b2Vec2 toMetres(engine::Point points) {
    return {points.x / PTM_RATIO, points.y / PTM_RATIO};
}

/// The node that shows a body, or null. The body does not own it.
engine::Node* nodeOf(b2Body& body);
void setNode(b2Body& body, engine::Node* node);
/// The tag of the body's node; 0 when it has none.
int tagOf(b2Body& body);

/// A fixture's ObjectTag; 0 when it has none.
int codeOf(b2Fixture& fixture);
void setCode(b2FixtureDef& fixture, int code);

/// Box2D leaves a body without density hanging in the air; this makes it weigh 1 kg. Call it after its fixtures.
void giveUnitMass(b2Body& body);

/// Where a pooled body waits, in metres.
inline const b2Vec2 kParkingPlace{-1000, -1000};
inline const b2Vec2 kWreckParkingPlace{-1500, -1500};
/// Moves the body there, upright, and puts it to sleep.
void park(b2Body& body, const b2Vec2& place = kParkingPlace);
