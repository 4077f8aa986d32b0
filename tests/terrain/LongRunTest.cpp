#include <map>
#include <set>
#include <string>

#include "tests/terrain/TerrainFixture.h"

using namespace engine;

namespace {

constexpr float kRunLength = 30'000 * PTM_RATIO;
/// Long enough to fill the vertex buffers, and short enough for the bridges to begin repeating.
constexpr float kCityLength = 45'000;

constexpr std::array kCities{"los-angeles", "monument-valley", "las-vegas", "monument-valley",
                             "mountains",   "new-york",        "mountains", "monument-valley"};
/// Planks and gaps, as the deck's fixtures lie: every layout once, and then the last five again.
const std::vector<std::string> kBridges{
    "1111111110111111", "1111011111111011", "1111111011111111", "1110111101111111", "1110111111011111",
    "1110011111110111", "1111001111110011", "1110011111001111", "1110011110111001", "1110111100111111",
    "1110011101100111", "1110011111100111", "1110011111000111", "1110001100110001", "1100011101100011",
    "1110011101100111", "1110011111100111", "1110011111000111", "1110001100110001", "1100011101100011",
    "1110011101100111",
};

class LongRun : public TerrainFixture, public testing::WithParamInterface<unsigned> {
protected:
    /// Drives on a frame at a time, looking at the window in each.
    void driveWatchingTo(float x) {
        while (carX() < x && !HasFailure()) {
            const int verticesBefore = terrain->getVertexCount();
            driveOneFrame();
            const int vertices = terrain->getVertexCount();
            if (vertices < verticesBefore && !terrain->visibleGround().empty()) ++compactions;
            ASSERT_LE(vertices, Terrain::kMaxVertices);
        }
    }

    void crossBridge() {
        // The lip of the gorge, and then the deck.
        const std::size_t deckFixtures = groundFixtures().size() + 1;
        terrain->transitionTerrain();
        const Point deckEnd = lastTerrainEnd;
        std::string layout;
        for (const Span& span : groundSpans(deckFixtures)) layout += span.isGap ? '0' : '1';
        bridges.push_back(layout);

        driveWatchingTo(deckEnd.x - 1000);
        ASSERT_FALSE(terrain->visibleGround().empty());
        EXPECT_THAT(terrain->visibleGround().front(), IsNear(deckEnd + Point{-700, -550}));
        driveWatchingTo(deckEnd.x);
    }

    /// Soil from the surface down to below the view, wherever the camera can see.
    void expectGroundFillsTheView() {
        std::vector<Point> surface;
        for (const Point vertex : terrain->visibleGround()) {
            if (vertex.y != layer->camera().eye.y - 90) surface.push_back(vertex);
        }
        ASSERT_NEAR(2.0 * surface.size(), terrain->visibleGround().size(), 2);
        EXPECT_LT(surface.front().x, carX() - 840);
        EXPECT_GT(surface.back().x, carX() + 1320);
        // A ray through a corner can miss both of its edges.
        for (const Point vertex : surface) ASSERT_NEAR(vertex.y, groundHeightAt(vertex.x - 0.5f), 1) << vertex.x;
    }

    /// Each idle object once, and none that is still ahead on the road.
    void expectPooledOnlyOnce(const BoxedValues& pool) {
        std::set<b2Body*> idle;
        for (const BoxedValue* box : pool) {
            b2Body* body = box->Getb2Body();
            EXPECT_TRUE(idle.insert(body).second) << "pooled twice, with tag " << tagOf(*body);
            EXPECT_LT(toPoints(body->GetPosition()).x, carX() - 400) << "still on the road, with tag " << tagOf(*body);
        }
    }

    void expectEveryObjectInOnePlace() {
        for (const BoxedValues* pool :
             {&terrain->getZombiePool(), &terrain->getCarsPool(), &terrain->getRoadblocks()}) {
            expectPooledOnlyOnce(*pool);
        }
        std::multiset<b2Body*> listed;
        for (const BoxedValues* list : {&terrain->getZombiePool(), &terrain->getZombieActive()}) {
            for (const BoxedValue* zombie : *list) listed.insert(zombie->Getb2Body());
        }
        const auto zombies = bodies(ObjectTag::zombie);
        EXPECT_EQ(listed, std::multiset<b2Body*>(zombies.begin(), zombies.end()));
        EXPECT_EQ(terrain->idleCoinCount() + std::ssize(shownCoins()), 170);

        // A mine is out of its pool until the window has left it 200 points behind, and a frame or two more.
        const float givenUp = terrain->visibleGround().front().x - 200;
        EXPECT_LE(terrain->idleMineCount() + countBeyond(ObjectTag::dynamite, carX()), 10);
        EXPECT_GE(terrain->idleMineCount() + countBeyond(ObjectTag::dynamite, givenUp - 400), 10);
    }

    long countBeyond(int tag, float x) {
        return std::ranges::count_if(bodies(tag), [x](b2Body* body) { return toPoints(body->GetPosition()).x > x; });
    }

    std::vector<std::string> bridges;
    int compactions = 0;
};

TEST_P(LongRun, ThirtyKilometresStayWholeAndInhabited) {
    startTerrain(GetParam());
    std::map<int, float> lastSeen;
    for (std::size_t city = 0; carX() < kRunLength && !HasFailure(); ++city) {
        SCOPED_TRACE(testing::Message() << "city " << city);
        const std::string soil = artName(fmt::format("foreground-{}.png", kCities[city % kCities.size()]));
        const float cityEnd = std::min((city + 1) * kCityLength, kRunLength);
        driveWatchingTo(carX() + 1600);
        while (carX() < cityEnd && !HasFailure()) {
            driveWatchingTo(carX() + 1500);
            EXPECT_EQ(terrain->getGroundTexture(), textures().find(soil).get());
            expectGroundFillsTheView();
            expectEveryObjectInOnePlace();
            for (const int tag : {ObjectTag::zombie, ObjectTag::dynamite}) {
                if (countBeyond(tag, carX()) > 0) lastSeen[tag] = distance_;
            }
            if (!shownCoins().empty()) lastSeen[ObjectTag::coin] = distance_;
        }
        if (cityEnd < kRunLength) crossBridge();
    }

    EXPECT_TRUE(groundIsJoined());
    EXPECT_EQ(bridges, kBridges);
    EXPECT_GT(compactions, 0);
    for (const int tag : {ObjectTag::zombie, ObjectTag::dynamite, ObjectTag::coin}) {
        EXPECT_GT(lastSeen[tag], 29'500) << tag;
    }
    EXPECT_LT(descendants(*terrain).size(), 260u) << "old bridges are taken down";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRun, testing::Values(1u, 22u, 333u));

}  // namespace
