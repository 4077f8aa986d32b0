/*
 * Checks how the terrain lays coins from its stock of 170, pays for those near the car and pulls
 * them with the magnet. The tests of pay and magnet lay coins around a car that stands at kCar and
 * call tick by hand, so that the result of a single step can be measured.
 */
#include "engine/storage/TileMap.h"
#include "tests/terrain/TerrainFixture.h"

using namespace engine;

namespace {

class Coins : public TerrainFixture {
protected:
    static constexpr Point kCar{640, 320};

    void SetUp() override {
        startTerrain();
        // The run state keeps the car's place in metres, while coins are placed in points.
        carPositionX = kCar.x / PTM_RATIO;
        carPositionY = kCar.y / PTM_RATIO;
    }

    void lay(int count, Point at) {
        // All points of the pattern are zero, so the coins lie on one spot. They come out 13 above
        // the origin handed over, which the subtraction makes up for.
        terrain->arrangeCoinsFromPattern(BoxedValues(count, BoxedValue::valueWithCGPoint({})), at - Point{0, 13});
    }
};

TEST_F(Coins, APatternIsLaidWholeOrNotAtAll) {
    lay(157, {5000, 0});
    // With 157 laid, 13 are idle, and a pattern of 13 is still refused; one of 12 is laid and
    // leaves one.
    lay(13, {6000, 0});
    EXPECT_EQ(terrain->idleCoinCount(), 13);
    lay(12, {6000, 0});
    EXPECT_EQ(terrain->idleCoinCount(), 1);
    EXPECT_EQ(shownCoins().size(), 169u);
}

TEST_F(Coins, APatternFollowsItsTileMapAndAnUnreadableOneIsEmpty) {
    const auto heart = make<CoinPattern>();
    heart->initWithFile("pattern_mid_heart");
    terrain->arrangeCoinsFromPattern(heart->getPoints(), {100, 1000});

    const TileLayer map = loadTileLayer("TileMaps/pattern_mid_heart.tmx", "Tile Layer 1").value();
    const auto coins = shownCoins();
    ASSERT_EQ(std::ssize(coins), std::ranges::count(map.tiles, 1u));
    auto coin = coins.begin();
    for (int cell = 0; cell < std::ssize(map.tiles); ++cell) {
        if (map.tiles[cell] != 1) continue;
        const int column = cell % map.columns;
        const int row = cell / map.columns;
        // Tiles run row by row from the top: in a map of 20 columns, cell 25 is column 5 of row 1,
        // at 804, 1032.2.
        const Point expected{580 + 44.8f * column, 1077 - 44.8f * row};
        EXPECT_THAT((*coin++)->position(), IsNear(expected));
    }

    const auto unknown = make<CoinPattern>();
    unknown->initWithFile("pattern_unknown");
    EXPECT_TRUE(unknown->getPoints().empty());
    EXPECT_EQ(logged("coin pattern pattern_unknown"), 1);
}

TEST_F(Coins, HighPatternsKeepMoreThan1200PointsApart) {
    terrain->placeHighCoins({1200, 0});
    EXPECT_TRUE(shownCoins().empty());

    terrain->placeHighCoins({1201, 0});
    const auto pattern = shownCoins();
    ASSERT_FALSE(pattern.empty());
    EXPECT_GT(pattern.front()->position().y, 700);

    // Exactly 1200 past the pattern at 1201, so nothing may be added.
    terrain->placeHighCoins({2401, 0});
    EXPECT_EQ(shownCoins(), pattern);
}

TEST_F(Coins, ThoseWithin96PointsPayOnceAndShareOneSound) {
    coinMultiplier = 4;
    Time_ += 1;
    // The three at 95 are in reach and pay 4 each, 12 in all; the one at 96 stays.
    lay(3, kCar + Point{95, 0});
    lay(1, kCar + Point{96, 0});

    gameEnd = true;
    terrain->tick(TestHost::kFrameSeconds);
    EXPECT_EQ(currentCoins, 0);

    gameEnd = false;
    terrain->tick(TestHost::kFrameSeconds);
    terrain->tick(TestHost::kFrameSeconds);
    EXPECT_EQ(currentCoins, 12);
    EXPECT_EQ(shownCoins().size(), 1u);
    EXPECT_EQ(played("coin_magic_03"), 1);

    terrain->calculateTerrainDraw();
    EXPECT_EQ(terrain->idleCoinCount(), 169);
}

TEST_F(Coins, TheMagnetPullsTowardsAPointBelowTheCar) {
    struct Case {
        Point from;
        Point step;
    };
    const std::vector<Case> cases{
        {{200, 0}, {-20, 0}}, {{-100, 0}, {32, 0}}, {{70, 100}, {-8, -10}}, {{-200, -30}, {20, 8}}, {{260, 0}, {0, 0}},
    };
    const Point target = kCar - Point{0, 32};
    for (const Case& test : cases) lay(1, target + test.from);

    // The magnet is still off in this tick, which must move nothing, as the expected places hold
    // one step only.
    terrain->tick(TestHost::kFrameSeconds);
    coindMagnet = 8;
    terrain->tick(TestHost::kFrameSeconds);

    const auto coins = shownCoins();
    ASSERT_EQ(coins.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_THAT(coins[index]->position(), IsNear(target + cases[index].from + cases[index].step));
    }
}

}  // namespace
