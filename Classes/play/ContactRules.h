#pragma once

#include <span>

#include "Classes/play/MyContactListener.h"
#include "engine/base/Geometry.h"

class Car;
class FullLayer;
class Terrain;

/// What happens when the car meets something on the road, and how such things go back to their pools.
/// A pair is met again in every frame that its contact lasts, and once for each fixture of the car that touches.
class ContactRules {
public:
    /// The view's corner and scale say where on the windscreen a zombie is hit.
    ContactRules(Car& driven, Terrain& road, FullLayer& scene, engine::Point corner, float scale)
        : car(driven), terrain(road), container(scene), viewCorner(corner), viewScale(scale) {}

    void apply(std::span<const MyContact> contacts);

    /// Pools a zombie, a parked car or a road block. False for anything else, and for one that is pooled already.
    static bool returnToPool(Terrain& terrain, b2Body& body);

private:
    void applyRule(int carPart, b2Body& thing);

    void runOverZombie(b2Body& zombie);
    void zapZombie(b2Body& zombie);
    void blowUpCar(b2Body& wreck);
    void smashRoadBlock(b2Body& block);
    void setOffMine(b2Body& mine);
    void collectFuel(b2Body& can);
    void collectLightning(b2Body& lightning);

    bool claimZombie(b2Body& zombie);

    Car& car;
    Terrain& terrain;
    FullLayer& container;
    engine::Point viewCorner;
    float viewScale;
};
