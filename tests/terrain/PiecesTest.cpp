/*
 * Lays ground through Terrain's own calls and checks where it ends, how its outline runs, how much
 * of it is drawn and which coins show. Pieces starts a terrain and notes its vertex and fixture
 * counts, so that outline() and drawnSegments() see only what a test adds afterwards. Course goes
 * through generateTerrain() instead, whose choice depends on distance_ and std::rand(), so its
 * tests set those before they ask for a stretch. Both read lastTerrainEnd, which moves on as
 * ground is laid.
 */
#include "tests/terrain/TerrainFixture.h"

using namespace engine;

namespace {

/// Builds single pieces beyond the opening ground and reads them back from the physics world.
class Pieces : public TerrainFixture {
protected:
    static constexpr Point kStart{3200, 320};

    void SetUp() override {
        // The opening ground must be down before the counts are taken, or it would pass for part
        // of the tested piece.
        startTerrain();
        verticesBefore = terrain->getVertexCount();
        fixturesBefore = groundFixtures().size();
    }

    /// From the piece's start.
    std::vector<Point> outline() {
        // The start is put in by hand because a span adds only its right end. So 80 fixtures give
        // 81 points, and points[n] is where the nth segment ends.
        std::vector<Point> points{{}};
        for (const Span& span : groundSpans(fixturesBefore)) points.push_back(span.to - kStart);
        return points;
    }
    // A drawn segment takes four vertices, so 24 new ones make 6 segments.
    int drawnSegments() const { return (terrain->getVertexCount() - verticesBefore) / 4; }

    int verticesBefore = 0;
    std::size_t fixturesBefore = 0;
};

TEST_F(Pieces, AStraightIsOneChainOfSixSegmentsHoweverLong) {
    terrain->addStreightTerrain(kStart, 23, {}, {});

    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + Point{4600, 0}));
    ASSERT_EQ(groundFixtures().size(), fixturesBefore + 1);
    EXPECT_EQ(groundFixtures().back()->GetShape()->GetChildCount(), 6);
    EXPECT_EQ(drawnSegments(), 6);
}

TEST_F(Pieces, AStraightLaysItsCoinsInColumnsTwoMetresApart) {
    for (const PieceCoins coins : {PieceCoins{.count = 15, .lift = 2}, PieceCoins{30, 5, 4, 3}, PieceCoins{}}) {
        // A fresh terrain for each case keeps the coins of the case before out of shownCoins().
        startTerrain();
        terrain->addStreightTerrain(kStart, 23, coins, {});

        const auto laid = shownCoins();
        ASSERT_EQ(std::ssize(laid), coins.count);
        for (int coin = 0; coin < coins.count; ++coin) {
            // Coins fill one column upwards before the next begins. With five rows, coin 7 is in
            // column 7 / 5 = 1 and row 7 % 5 = 2, so 2 m right of startX and 3.6 m above lift.
            const int column = coin / coins.rows;
            const int row = coin % coins.rows;
            const Point metres{static_cast<float>(coins.startX + 2 * column), coins.lift + 1.8f * row};
            EXPECT_THAT(laid[coin]->position(), IsNear(kStart + metres * PTM_RATIO + Point{0, 13}, 0.01f));
        }
    }
}

TEST_F(Pieces, ADropIsLevelAtBothEndsAndANegativeDepthClimbs) {
    terrain->addTerrainType6(kStart, 2, 0.25f, {.count = 10, .startX = 5, .lift = 3});

    const auto points = outline();
    ASSERT_EQ(points.size(), 81u);
    EXPECT_EQ(drawnSegments(), 80);
    // The ground is level up to point 20, falls until point 72 and is level again for the last
    // eight segments.
    EXPECT_EQ(points[20].y, 0);
    EXPECT_LT(points[21].y, 0);
    EXPECT_GT(points[71].y, points[72].y);
    EXPECT_EQ(points[72].y, points[80].y);
    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + Point{1200, -319}, 0.5f));

    // Every fourth segment from the first that ends more than 5 m in.
    const auto coins = shownCoins();
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_THAT(coins.front()->position(), IsNear(kStart + points[13] + Point{0, 3 * 32 + 13}));
    EXPECT_THAT(coins.back()->position(), IsNear(kStart + points[49] + Point{0, 3 * 32 + 13}));

    // The climb starts where the drop ended, so the two together are 2400 points wide and come
    // back to the starting height.
    terrain->addTerrainType6(lastTerrainEnd, 2, -0.25f, {});
    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + Point{2400, 0}));
}

TEST_F(Pieces, ABumpPeaksAtItsTwelfthPointAndEndsALittleHigher) {
    terrain->addTerrain(kStart, terrainCustomTypes::bump, 700, 300);

    const auto points = outline();
    ASSERT_EQ(points.size(), 19u);
    EXPECT_THAT(points[12], IsNear({432, 84.6f}, 0.05f));
    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + Point{648, 11}, 0.1f));
}

TEST_F(Pieces, ARampSteepensAndThenEasesOff) {
    terrain->addRamp(kStart, 400, 1, 0.01f);

    const auto points = outline();
    ASSERT_EQ(points.size(), 27u);
    EXPECT_NEAR(points[18].y, 21.09, 0.01);
    EXPECT_NEAR(points[19].y - points[18].y, 1.05, 0.01);
    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + Point{400, 30.89f}));
}

TEST_F(Pieces, HillsAlternateAndAreDrawnMoreCoarselyThanTheyCollide) {
    std::srand(7);
    // Adds less than a quarter at random: 400 becomes 400 to 499, 100 becomes 100 to 124. Each
    // call takes one number, just as generateHills() is expected to.
    const auto spread = [](int size) { return static_cast<float>(size + std::rand() % (size / 4)); };
    // Braces evaluate from left to right, so the width is drawn before the height. Parentheses
    // would leave that order open and the prediction could fail.
    const Point crest{spread(400), spread(100)};
    const Point trough = crest + Point{spread(400), -spread(100)};
    const int up = static_cast<int>(crest.x / 15);
    const int down = static_cast<int>((trough.x - crest.x) / 15);

    // Rewinds the generator, so that generateHills() draws the very numbers used for the
    // prediction above.
    std::srand(7);
    sign = 1;
    terrain->generateHills(3, kStart, 400, 100, {}, {});

    const auto points = outline();
    ASSERT_EQ(std::ssize(points), up + down + 2);
    EXPECT_THAT(points[up], IsNear(crest));
    EXPECT_THAT(lastTerrainEnd, IsNear(kStart + trough));
    // Each slope is divided on its own and loses its own remainder: 27 and 33 segments are drawn
    // as 6 + 8 = 14, not as 60 / 4 = 15.
    EXPECT_EQ(drawnSegments(), up / 4 + down / 4);
    EXPECT_EQ(sign, 1);
}

TEST_F(Pieces, GroundThatOutgrowsTheBuffersIsLeftUndrawn) {
    // A copy, since the comparison at the end needs the ground as it was before the pieces were
    // laid.
    const std::vector<Point> before(terrain->visibleGround().begin(), terrain->visibleGround().end());

    // The window has not moved, so nothing lies behind it that could make room.
    for (int piece = 0; piece < 8; ++piece) terrain->addTerrainType6(lastTerrainEnd, 4, 0.04f, {});
    terrain->addStreightTerrain(lastTerrainEnd, 2, {}, {.zombies = 2, .mines = 2, .cars = 1, .pickUp = true});
    terrain->transitionTerrain();

    EXPECT_EQ(terrain->getVertexCount(), Terrain::kMaxVertices);
    EXPECT_TRUE(std::ranges::equal(terrain->visibleGround(), before));
}

class Course : public TerrainFixture {
protected:
    /// The width and rise of the next stretch.
    Point nextStretch() {
        // Taken by value, because generateTerrain() moves lastTerrainEnd.
        const Point start = lastTerrainEnd;
        terrain->generateTerrain();
        return lastTerrainEnd - start;
    }
};

TEST_F(Course, TheOpeningIsLevelAndItsCycleRepeatsAfterTenStretches) {
    startTerrain();
    EXPECT_FLOAT_EQ(canDrainFuelDistance, 2795);
    EXPECT_EQ(terrain->visibleGround().front(), (Point{-5, 0}));
    EXPECT_NEAR(terrain->visibleGround().back().x, 2195, 0.01);

    // Just short of 3000, where the random bands of the next test begin, so the fixed cycle still
    // applies.
    distance_ = 2999;
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(nextStretch(), IsNear({800, 0}));
        nextStretch();
        EXPECT_THAT(nextStretch(), IsNear({1200, -319}, 0.5f));
        // With the three stretches above, these seven make ten, and the next pass must meet the
        // level stretch again.
        for (int step = 3; step < 10; ++step) nextStretch();
    }
}

TEST_F(Course, EveryRollOfEachBandGivesAStretchOfItsOwnSize) {
    /// The width and rise of what the rolls up to `lastRoll` lay.
    struct Size {
        // A row covers the rolls after the previous row's lastRoll up to and including its own, so
        // the second row of bandA stands for rolls 6 to 10.
        int lastRoll;
        Point least, most;
    };
    const std::vector<Size> bandA{
        {5, {400, -20}, {498, 20}},       {10, {500, -25}, {622, 25}},      {20, {1200, -50}, {1498, 50}},
        {30, {600, 30}, {600, 31}},       {40, {1200, -192}, {1200, -191}}, {60, {980, 7}, {1556, 30}},
        {70, {1200, -384}, {1200, -382}}, {80, {600, 39}, {600, 41}},       {90, {1200, -404}, {1200, -153}},
        {110, {2400, -100}, {2996, 100}}, {119, {800, 0}, {800, 0}},
    };
    // Differs from bandA only for rolls 21 to 30 and 41 to 60.
    std::vector<Size> bandB = bandA;
    bandB[3] = {30, {1400, 127}, {1400, 128}};
    bandB[5] = {60, {2000, 191}, {2000, 192}};
    const std::vector<Size> bandC{
        {0, {1480, -45}, {1844, 45}},     {20, {1800, -45}, {2242, 45}}, {30, {200, 0}, {200, 0}},
        {40, {3100, -455}, {3498, -295}}, {59, {1480, -45}, {1844, 45}},
    };
    struct Case {
        float distance;
        bool rollsMinesFirst;
        const std::vector<Size>& band;
    };

    // The distances lie on both sides of the band edges, such as 7499 and 7500.
    for (const Case& test : {Case{3000, false, bandA}, Case{5000, true, bandA}, Case{7499, true, bandA},
                             Case{7500, false, bandB}, Case{9999, false, bandB}, Case{10000, true, bandC}}) {
        startTerrain();
        distance_ = test.distance;
        const int rolls = test.band.back().lastRoll + 1;
        auto expected = test.band.begin();
        for (int roll = 0; roll < rolls; ++roll) {
            // One step is enough, since every row covers at least one roll.
            if (roll > expected->lastRoll) ++expected;
            // The draws must come in the order generateTerrain() makes them; where mines are
            // rolled first, that number is skipped before the roll is compared.
            seedSoThat([&] {
                if (test.rollsMinesFirst) std::rand();
                return std::rand() % rolls == roll;
            });
            const Point size = nextStretch();
            const Point range = expected->most - expected->least;
            // Rows of fixed size make a rectangle without width or height, so it is grown to leave
            // room for rounding.
            EXPECT_TRUE((Rect{expected->least.x, expected->least.y, range.x, range.y}.grownBy(0.1f).contains(size)))
                << test.distance << " m, roll " << roll << ": " << size.x << " by " << size.y;
        }
    }
}

TEST_F(Course, HillsBeginByRisingOnlyFromLowGround) {
    for (const float height : {49.9f, 50.f}) {
        startTerrain();
        // Uses up the level stretch that opens the cycle, so that the next call lays the hills.
        terrain->generateTerrain();
        lastTerrainEnd.y = height;
        const float halfWayUp = lastTerrainEnd.x + 200;
        terrain->generateTerrain();
        // From 49.9 the ground must have risen 200 points in; from 50 it must not have.
        EXPECT_EQ(groundHeightAt(halfWayUp) > height, height < 50);
    }
}

TEST_F(Course, TheTutorialHasOneNarrowGapAndStaysInItsCity) {
    // Has to be set first, because startTerrain() already lays the whole tutorial course.
    tutorial = true;
    startTerrain();

    EXPECT_THAT(lastTerrainEnd, IsNear({25'099, -1'498}, 1));
    EXPECT_EQ(canDrainFuelDistance, lastTerrainEnd.x);
    // The gap has a fixture of its own, so the spans join up across it.
    EXPECT_TRUE(groundIsJoined());
    EXPECT_EQ(std::ranges::count(groundSpans(), true, &Span::isGap), 1);

    const Texture* firstCity = terrain->getGroundTexture();
    driveTo(canDrainFuelDistance - 3000);
    EXPECT_EQ(terrain->getGroundTexture(), firstCity);
    EXPECT_EQ(terrain->idleMineCount(), 10);
}

}  // namespace
