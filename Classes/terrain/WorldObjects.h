#pragma once

// What stands on the road. Each object is made once per run and then only moved about.

#include <array>
#include <string_view>

#include "Classes/core/Physics.h"
#include "engine/scene/Sprite.h"

/// One of the ten looks of a zombie.
struct ZombieKind {
    std::string_view frames;  ///< the prefix of its walk's frames
    int code;                 ///< selects its voice, if it has one
};

inline constexpr std::array<ZombieKind, 10> kZombieKinds{{
    {"bald", 310},
    {"cop", 303},
    {"CrawlMan", 302},
    {"crawlWoman", 309},
    {"fat", 305},
    {"grannie", 300},
    {"man", 301},
    {"man2", 306},
    {"woman", 0},
    {"woman2", 311},
}};

/// A zombie's picture, which knows the code of its kind.
class Zombie : public engine::Sprite {
public:
    /// False when no loaded sheet has the frame.
    bool init(std::string_view frameName, int code);
    int getKindCode() const { return kindCode; }

private:
    int kindCode = 0;
};

/// A dynamic body that never turns, waiting out of the way.
b2BodyDef parkedBody(const b2Vec2& place = kParkingPlace);
/// A gripping fixture without density that passes through the others of its kind. The shape must outlive it.
b2FixtureDef lightFixture(const b2Shape& shape);
/// Makes the body that the node shows. Without density it weighs 1 kg.
b2Body* createSleepingBody(b2World& world, const b2BodyDef& definition, engine::Node* node,
                           std::initializer_list<b2FixtureDef> fixtures);

/// A sprite and the body that it shows. The sprite belongs to its parent and the body to the world.
class RoadObject : public engine::Object {
public:
    void setVisible(bool visible) { sprite->setVisible(visible); }
    /// The sprite's, in points.
    engine::Point getPosition() const { return sprite->position(); }

protected:
    /// Moves body and sprite. The body sleeps at the parking place and is awake anywhere else.
    void moveTo(const b2Vec2& metres, float angle);

    b2World* world = nullptr;
    b2Body* body = nullptr;
    engine::Sprite* sprite = nullptr;
};

/// Something that floats over the road until the car takes it. Its sprite's user data is the pick-up.
class PickUp : public RoadObject {
public:
    /// The parking place also hides it; any other place shows and animates it.
    void setPosition(const b2Vec2& metres, float angle);
    void setAnimatedIdle(bool animated);
    /// It is busy from being placed until it is collected or left behind.
    void setIsBusy(bool busy) { isBusy = busy; }
    bool getIsBusy() const { return isBusy; }
    /// Frees it and leaves a copy that shrinks away. The caller parks it next.
    void collect();

protected:
    explicit PickUp(std::string_view framePrefix) : frames(framePrefix) {}

    void createSprite(engine::Node& parent, int tag);
    void createBody(b2World* physics);
    void createIdleAction();

private:
    static void collectFinish(engine::Node* copy);

    std::string_view frames;
    bool isBusy = false;
    engine::ActionRef idleAction;
};

/// Refills the tank.
class FuelCan : public PickUp {
public:
    FuelCan() : PickUp("fuel/") {}
    void initWithWorld(b2World* physics, engine::Node* parent);
};

/// Arms the car's zapper.
class LightninZapper : public PickUp {
public:
    LightninZapper() : PickUp("lightning/") {}
    void initWithWorld(b2World* physics, engine::Node* parent);
};

/// A land mine.
class Dynamite : public RoadObject {
public:
    void initWithWorld(b2World* physics, engine::Node* parent);
    void setPosition(const b2Vec2& metres, float angle) { moveTo(metres, angle); }
    /// It is active from being placed until it is back in its pool, even once it has gone off.
    void setIsActive(bool active) { isActive = active; }
    bool getIsActive() const { return isActive; }

private:
    bool isActive = false;
};
