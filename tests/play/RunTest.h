#pragma once

#include <initializer_list>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/Car.h"
#include "Classes/terrain/Terrain.h"
#include "tests/support/GameTest.h"

/// A run, and a test track for it: an empty level road far above the real one, whose ground and objects are
/// switched off. Lengths are in metres, and heights count from the track.
class RunTest : public GameTest {
protected:
    static constexpr float kTrackLevel = 200;
    static constexpr float kCruise = 20.5f;  ///< of the default car, early in a run
    static constexpr engine::Point kLeftButton{10, 10};
    static constexpr engine::Point kRightButton{400, 10};
    static constexpr engine::Point kPauseButton{50, 300};

    RunTest();

    static void equip(std::initializer_list<PowerUpId> powerUps);
    /// A new run, up to the moment when the player takes over.
    void leaveYard(bool tutorialRun = false);
    /// A new run with the car cruising on the track, out of nitro and on a full tank.
    void startOnTrack();
    /// Ends the track at `x` with a bridge's gap, beyond which it goes on.
    void cutGap(float x, float width);

    /// Puts the whole car there, without spin.
    void pose(float height, float degrees, const b2Vec2& velocity);
    /// Keeps the car in the air for the time, then sets it down gently at the angle.
    void land(float airTime, float degrees);
    /// Swipes from the middle of the screen and keeps the finger down.
    void swipe(engine::Point way);
    /// Takes an object out of its pool and stands it on the track ahead of the car.
    b2Body& place(int tag, float ahead);
    bool untilRunEnds(double seconds);

    Car& car() const { return *theCar; }
    Terrain& terrain() const { return static_cast<Terrain&>(*theCar->parent()); }
    b2Body& chassis() const { return *theCar->theCar(); }
    b2Body& bodyTagged(int tag) const;
    float height() const { return chassis().GetPosition().y - kTrackLevel; }

    b2World* world = nullptr;

private:
    void layTrack(float from, float to, bool isGap);

    Car* theCar = nullptr;
    b2Body* track = nullptr;
};
