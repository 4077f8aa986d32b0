#pragma once

#include <box2d/box2d.h>

#include <vector>

/// Two fixtures that touch, in Box2D's order. A pair does not equal its mirror image.
struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;

    bool operator==(const MyContact&) const = default;
};

/// Lists what touches what, and keeps the run state's wheel counts and its roof and chassis flags.
class MyContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Every contact under way, oldest first, except those of zombies' heads.
    /// Destroying a body removes its entries at once, so nothing may be destroyed during a walk over the list.
    std::vector<MyContact> contacts;
};
