/*
 * Looks at single pixels of a rendered frame to tell ground from empty space, by aiming the camera
 * at a point in front of a background colour that stands for nothing drawn.
 */
#include "engine/graphics/Renderer.h"
#include "tests/terrain/TerrainFixture.h"

using namespace engine;

namespace {

class Drawing : public TerrainFixture {
protected:
    /// Whether anything is drawn at the point, seen with it in the middle of the window.
    bool isDrawn(Point point) {
        // Magenta is the clear colour set below, so any other colour in the middle pixel means
        // that something covers it.
        constexpr Colour kEmpty{255, 0, 255};
        const Point corner = point - kWindow.centre();
        layer->camera() = {.eye = {corner.x, corner.y, 40}, .centre = {corner.x, corner.y, 0}};
        terrain->calculateTerrainDraw();
        renderer().setClearColour(1, 0, 1);
        const Screenshot shot = host->screenshot();
        return shot.pixel(shot.width / 2, shot.height / 2) != kEmpty;
    }
};

TEST_F(Drawing, SoilReachesFromTheRoadDownToAnyDepthOfView) {
    startTerrain();
    EXPECT_FALSE(isDrawn({500, 10}));
    EXPECT_TRUE(isDrawn({500, -10}));
    EXPECT_TRUE(isDrawn({500, -2000}));
}

TEST_F(Drawing, BothWallsOfAGorgeStandOnceTheNextCityHasBegun) {
    startTerrain();
    // lastTerrainEnd is the near edge of the gorge here, and the far end of the deck after
    // transitionTerrain.
    const Point edge = lastTerrainEnd;
    terrain->transitionTerrain();
    const Point deckEnd = lastTerrainEnd;
    driveTo(edge.x + 1000);

    EXPECT_TRUE(isDrawn(edge + Point{280, -300}));
    EXPECT_FALSE(isDrawn(edge + Point{1500, -300}));
    EXPECT_TRUE(isDrawn(deckEnd + Point{-30, -300}));
}

}  // namespace
