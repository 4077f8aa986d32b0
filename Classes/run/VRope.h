#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

class b2Body;

/// A point of a rope, in the window's points. Its last move is its velocity.
class VPoint : public engine::Object {
public:
    /// Puts it there, at rest.
    void setPos(float newX, float newY);
    void applyGravity(float dt);
    void update();
    engine::Point position() const { return {x, y}; }
    void moveBy(engine::Point offset);

private:
    float x = 0, y = 0;
    float oldX = 0, oldY = 0;
};

/// Keeps two points of a rope as far apart as they first were. It does not own them.
class VStick : public engine::Object {
public:
    void initWith(VPoint* a, VPoint* b);
    void contract();
    VPoint* getPointA() const { return pointA; }
    VPoint* getPointB() const { return pointB; }

private:
    VPoint* pointA = nullptr;
    VPoint* pointB = nullptr;
    float restLength = 0;
};

/// A rope drawn between two bodies by Verlet integration. It follows them and never pulls on them.
class VRope : public engine::Object {
public:
    ~VRope() override;

    /// The bodies and the batch must outlive the rope's last update. Without a batch nothing is drawn.
    void init(b2Body* a, b2Body* b, engine::SpriteBatch* batch);
    /// One step, with the ends where the bodies are now.
    void update2(float dt);
    void updateSprites();

private:
    void createRope(engine::Point a, engine::Point b);
    void updateWithPoints(engine::Point a, engine::Point b, float dt);
    void dealloc();

    int pointCount = 0;
    std::vector<engine::Ref<VPoint>> points;
    std::vector<engine::Ref<VStick>> sticks;
    std::vector<engine::Ref<engine::Sprite>> segmentSprites;
    engine::SpriteBatch* ropeBatch = nullptr;
    float shortening = 0.1f;  ///< the points lie this much closer than they need to, which keeps the rope taut
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
};
