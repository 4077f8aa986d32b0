#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"
#include "tests/support/GameTest.h"

/// Seeds std::rand() so that its next numbers are some that the test, which draws them, accepts.
void seedSoThat(const std::function<bool()>& rollsFit);

/// Everything under the node.
std::vector<engine::Node*> descendants(const engine::Node& node);

/// A terrain under a bare layer. In place of the car there is only a camera that glides along the ground.
class TerrainFixture : public GameTest {
protected:
    /// The top of one ground fixture, from left to right, in points.
    struct Span {
        engine::Point from, to;
        bool isGap;
    };

    TerrainFixture();

    /// Takes the place of any earlier terrain.
    void startTerrain(unsigned seed = 1);

    /// Steps the world and puts the sprites on their bodies.
    void stepPhysics();
    /// Moves the camera on, and puts what it has left behind back in its pool, as the play layer does.
    void driveOneFrame();
    void driveTo(float x);
    static float carX() { return carPositionX * PTM_RATIO; }

    /// In the order laid.
    std::vector<b2Fixture*> groundFixtures() const;
    std::vector<Span> groundSpans(std::size_t firstFixture = 0) const;
    /// Whether every fixture starts where the one before it ends.
    testing::AssertionResult groundIsJoined() const;
    /// NaN where there is no ground.
    float groundHeightAt(float x) const;

    std::vector<b2Body*> bodies(int tag) const;
    std::vector<engine::Node*> shownCoins() const;

    std::unique_ptr<b2World> world;
    engine::Layer* layer = nullptr;
    Terrain* terrain = nullptr;

private:
    void putBack(b2Body& body);
};
