/*
 * Checks where the terrain puts zombies, mines, cars, pick-ups and bridge parts, and what its
 * effects show and pay. Adding a piece only marks places; the bodies are moved there once the
 * window reaches them, so the placement tests build ground, call revealUpTo and then look at the
 * bodies by tag. Where chance decides, seedSoThat picks a seed whose rolls come out as the test
 * wants, and the rolls in its lambda must match the terrain's own in number and order.
 */
#include <cmath>

#include "tests/terrain/TerrainFixture.h"

using namespace engine;

namespace {

class Objects : public TerrainFixture {
protected:
    /// Brings the ground up to x into the window, with the car left at the start so that nothing is taken back.
    void revealUpTo(float x) {
        // The offset is set first, because the redraw works out from it which ground is in the
        // window.
        terrain->setOffSetX(x - 2300);
        terrain->calculateTerrainDraw();
    }

    std::vector<b2Body*> placed(int tag) {
        auto found = bodies(tag);
        // Idle bodies wait far to the left, so what lies beyond -900 is taken as parked. The limit
        // is in metres, as Box2D positions are, and not in points.
        std::erase_if(found, [](const b2Body* body) { return body->GetPosition().x < -900; });
        return found;
    }

    // Valid only after startTerrain, since both the child and its user data are dereferenced here.
    PickUp& fuelCan() { return static_cast<PickUp&>(*terrain->childWithTag(ObjectTag::fuelCan)->userData()); }
};

TEST_F(Objects, ComeToRestOnTheGroundWhileTheFuelCanFloats) {
    startTerrain();
    terrain->addStreightTerrain(lastTerrainEnd, 1, {}, {.mines = 2});
    terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {.cars = 1});
    terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {});
    const float edge = lastTerrainEnd.x;
    // Nearer to the last pattern than any on the bridge may be, so the road blocks get the fourth roll.
    terrain->placeHighCoins({edge + 5000, 0});
    // Three rolls are thrown away and the fourth must leave 2 when divided by 3, as 5 does and 6
    // does not. The two road blocks expected below depend on it.
    seedSoThat([] {
        for (int pattern = 0; pattern < 3; ++pattern) std::rand();
        return std::rand() % 3 == 2;
    });
    terrain->transitionTerrain();
    revealUpTo(edge);
    // Gives the bodies time to drop and settle before their heights are measured.
    for (int frame = 0; frame < 180; ++frame) stepPhysics();

    struct Case {
        int tag;
        std::size_t count;
        float height;
    };
    // The counts are lower limits, since other ground may hold more of a kind. Heights are in
    // metres, give or take 0.03, so a mine may lie from 0.87 to 0.93.
    for (const Case& test : {Case{ObjectTag::zombie, 3, 1.46f}, Case{ObjectTag::dynamite, 2, 0.9f},
                             Case{ObjectTag::explodingCar, 1, 0.75f}, Case{ObjectTag::roadBlock, 2, 0.6f}}) {
        SCOPED_TRACE(test.tag);
        EXPECT_GE(placed(test.tag).size(), test.count);
        for (b2Body* body : placed(test.tag)) {
            EXPECT_NEAR(body->GetPosition().y, test.height, 0.03);
            EXPECT_TRUE(nodeOf(*body)->isVisible());
        }
    }
    ASSERT_EQ(placed(ObjectTag::fuelCan).size(), 1u);
    EXPECT_GE(placed(ObjectTag::fuelCan).front()->GetPosition().y, 4);
}

TEST_F(Objects, TheBridgesFuelCanIsBusyUntilItIsCollected) {
    startTerrain();
    // The first bridge has nine planks of 130 points before its gap, and the deck begins 80 past
    // the edge, so the gap starts 1250 along. It is 500 wide, and the can hangs over its middle,
    // 250 further on.
    const float firstGap = lastTerrainEnd.x + 80 + 9 * 130;
    terrain->transitionTerrain();
    terrain->calculateTerrainDraw();
    ASSERT_TRUE(fuelCan().getIsBusy());
    EXPECT_NEAR(fuelCan().getPosition().x, firstGap + 250, 0.01);

    // Collecting adds one child to the terrain for a moment, which must be gone again after half a
    // second.
    const std::size_t nodes = terrain->children().size();
    fuelCan().collect();
    fuelCan().setPosition(kParkingPlace, 0);
    EXPECT_FALSE(fuelCan().getIsBusy());
    EXPECT_FALSE(terrain->childWithTag(ObjectTag::fuelCan)->isVisible());
    EXPECT_EQ(terrain->children().size(), nodes + 1);
    host->wait(0.5);
    EXPECT_EQ(terrain->children().size(), nodes);
}

TEST_F(Objects, AFuelCanAlreadyOnTheRoadStaysThereWhenABridgeIsBuilt) {
    startTerrain();
    // The rolls are, in order, the segment, the kind of pick-up, where 1 is the fuel can, and the
    // chance, where a low number lets it appear.
    seedSoThat([] { return std::rand() % 6 == 0 && std::rand() % 2 == 1 && std::rand() % 100 == 0; });
    terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {.pickUp = true});
    revealUpTo(lastTerrainEnd.x);
    ASSERT_TRUE(fuelCan().getIsBusy());
    const Point onTheRoad = fuelCan().getPosition();

    // A bridge wants the same single can over its first gap, but must leave it alone while it is
    // busy.
    terrain->transitionTerrain();
    EXPECT_EQ(fuelCan().getPosition(), onTheRoad);
}

TEST_F(Objects, AnEmptyPoolPlacesNothingMore) {
    startTerrain();
    // The pieces ask for 24 zombies, more than the ten that exist.
    for (int piece = 0; piece < 4; ++piece) terrain->addStreightTerrain(lastTerrainEnd, 1, {}, {.zombies = 6});
    revealUpTo(lastTerrainEnd.x - 150);

    EXPECT_TRUE(terrain->getZombiePool().empty());
    EXPECT_EQ(terrain->getZombieActive().size(), 10u);
}

TEST_F(Objects, ZombiesSpeakAtMostOnceInTwoSecondsAndNeverOnADeviceShortOfSounds) {
    const auto voicesOfACrowd = [this] {
        const int before = logged("effect android_effect/zombie-");
        BoxedValues& onTheRoad = terrain->getZombieActive();
        // Sends the last crowd back to the pool and leaves the active list empty. Otherwise the
        // next crowd would find no zombies to place, and its silence would prove nothing.
        std::ranges::copy(std::exchange(onTheRoad, {}), std::back_inserter(terrain->getZombiePool()));
        for (int piece = 0; piece < 3; ++piece) terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {.zombies = 6});
        revealUpTo(lastTerrainEnd.x - 150);
        return logged("effect android_effect/zombie-") - before;
    };
    startTerrain();
    host->wait(2.2);
    EXPECT_EQ(voicesOfACrowd(), 1);
    // 1.8 s after the last voice the crowd stays silent, and 0.4 s later, at 2.2 s, one speaks
    // again. The silent crowd in between must therefore not restart the wait.
    host->wait(1.8);
    EXPECT_EQ(voicesOfACrowd(), 0);
    host->wait(0.4);
    EXPECT_EQ(voicesOfACrowd(), 1);

    // Long enough for a voice to be due, so that only the flag can explain the silence.
    host->wait(2.2);
    isI9100 = true;
    EXPECT_EQ(voicesOfACrowd(), 0);
}

TEST_F(Objects, APieceIsCutIntoASectionForEachObjectOfAKind) {
    /// Which of the piece's six segments the objects stand on, by the rolls that the test asks for.
    struct Case {
        PieceObjects load;
        std::function<bool()> rolls;
        std::vector<int> zombies, mines, cars;
    };
    const auto roll = [](int below, int wanted) { return std::rand() % below == wanted; };
    // A kind with n objects cuts the six segments into n equal sections, rounded down. Two mines
    // get sections of three and stand in the middle of each, at 1 and 4; four zombies get one
    // segment each, 0 to 3. A lone car stands at its roll plus one, so a roll of 3 gives segment
    // 4. Two zombies roll within their sections after the car has rolled: 0 and 2 give segments 0
    // and 3 + 2 = 5.
    const std::vector<Case> cases{
        {{.mines = 2}, [] { return true; }, {}, {1, 4}, {}},
        {{.zombies = 4}, [] { return true; }, {0, 1, 2, 3}, {}, {}},
        {{.cars = 1}, [&] { return roll(4, 0); }, {}, {}, {1}},
        {{.cars = 1}, [&] { return roll(4, 3); }, {}, {}, {4}},
        {{.zombies = 2, .cars = 1}, [&] { return roll(4, 1) && roll(3, 0) && roll(3, 2); }, {0, 5}, {}, {2}},
        // A zombie takes the car's place.
        {{.zombies = 2, .cars = 1}, [&] { return roll(4, 3) && roll(3, 1) && roll(3, 1); }, {1, 4}, {}, {}},
    };
    for (const Case& test : cases) {
        startTerrain();
        const float start = lastTerrainEnd.x;
        // Seeded after startTerrain and right before the piece, so that nothing else uses up the
        // rolls.
        seedSoThat(test.rolls);
        terrain->addStreightTerrain(lastTerrainEnd, 3, {}, test.load);
        revealUpTo(lastTerrainEnd.x);

        const auto segmentsOf = [&](int tag) {
            std::vector<int> segments;
            for (const b2Body* body : placed(tag)) {
                const float along = toPoints(body->GetPosition()).x - start;
                // Objects on the opening ground lie behind the start and are left out. Segments
                // are 100 points long, and rounding allows for a body that has shifted a little:
                // 397 along is segment 4.
                if (along >= 0) segments.push_back(static_cast<int>(std::lround(along / 100)));
            }
            std::ranges::sort(segments);
            return segments;
        };
        EXPECT_EQ(segmentsOf(ObjectTag::zombie), test.zombies);
        EXPECT_EQ(segmentsOf(ObjectTag::dynamite), test.mines);
        EXPECT_EQ(segmentsOf(ObjectTag::explodingCar), test.cars);
    }
}

TEST_F(Objects, PickUpsFloatWhereTheirMarkersPutThem) {
    for (const int kind : {0, 1}) {
        startTerrain();
        // A first roll of 2 puts the pick-up at segment 2, 200 points along; the second chooses
        // lightning for 0 or the fuel can for 1.
        seedSoThat([kind] { return std::rand() % 6 == 2 && std::rand() % 2 == kind && std::rand() % 100 == 0; });
        const Point segment = lastTerrainEnd + Point{200, 0};
        terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {.pickUp = true});
        revealUpTo(lastTerrainEnd.x);
        for (int frame = 0; frame < 180; ++frame) stepPhysics();

        const auto pickUp = placed(kind == 0 ? ObjectTag::lightning : ObjectTag::fuelCan);
        ASSERT_EQ(pickUp.size(), 1u) << kind;
        const Point at = toPoints(pickUp.front()->GetPosition());
        EXPECT_FLOAT_EQ(at.x, segment.x);
        // After all those steps it still hangs a whole number of metres up, from 4 to 7, so
        // gravity has not moved it.
        EXPECT_GE(at.y - segment.y, 4 * PTM_RATIO);
        EXPECT_LE(at.y - segment.y, 7 * PTM_RATIO);
        EXPECT_EQ(std::fmod(at.y - segment.y, PTM_RATIO), 0);
        EXPECT_TRUE(nodeOf(*pickUp.front())->isVisible());
    }
}

TEST_F(Objects, MarkersOutliveBuffersThatFillBeforeTheWindowHasMoved) {
    // With the camera at 0 the window starts at the first vertex, and at 1440 at the second.
    for (const auto& [camera, firstVisible] : {std::pair{0.f, -5.f}, {1440.f, -5 + 1000 / 6.f}}) {
        startTerrain();
        terrain->setOffSetX(camera);
        terrain->calculateTerrainDraw();
        ASSERT_FLOAT_EQ(terrain->visibleGround().front().x, firstVisible);

        const float mined = lastTerrainEnd.x;
        terrain->addStreightTerrain(lastTerrainEnd, 1, {}, {.mines = 1});
        // Fills the vertex buffers completely, so that the next piece cannot raise the count. The
        // marker of the first mine must come through this and still place exactly one.
        while (terrain->getVertexCount() < Terrain::kMaxVertices)
            terrain->addTerrainType6(lastTerrainEnd, 4, 0.04f, {});
        terrain->addStreightTerrain(lastTerrainEnd, 1, {}, {.mines = 1});
        EXPECT_EQ(terrain->getVertexCount(), Terrain::kMaxVertices);

        revealUpTo(mined + 300);
        EXPECT_EQ(placed(ObjectTag::dynamite).size(), 1u) << camera;
    }
}

TEST_F(Objects, MinesBeginAt1500Metres) {
    for (const float distance : {1499.f, 1500.f}) {
        startTerrain();
        distance_ = distance;
        // The tenth stretch takes mines, and no zombies that might take their place.
        for (int stretch = 0; stretch < 10; ++stretch) terrain->generateTerrain();
        revealUpTo(lastTerrainEnd.x - 1);
        EXPECT_EQ(placed(ObjectTag::dynamite).empty(), distance < 1500);
    }
}

TEST_F(Objects, ABridgesPlanksAreBrokenBesideItsGapsAndEverySecondHasAPillar) {
    startTerrain();
    const float deck = lastTerrainEnd.x + 80;
    // Layout 8 is 1110011110111001, with planks 130 wide and gaps 500 wide. Three planks end at
    // 390 and two gaps at 1390, so the plank at 260 is broken on its left-hand version and the one
    // at 1390 on the right. Eleven planks and five gaps make 1430 + 2500 = 3930, the length of the
    // deck.
    bridgePatternCount = 8;
    terrain->transitionTerrain();

    const auto along = [deck](std::string_view frame) {
        std::vector<float> places;
        for (const Sprite* sprite : spritesShowing(frame)) places.push_back(sprite->position().x - deck);
        return places;
    };
    using testing::ElementsAre;
    EXPECT_THAT(along("bridge_span_break_left"), ElementsAre(260, 1780, 2670));
    EXPECT_THAT(along("bridge_span_break_right"), ElementsAre(1390, 2410, 3800));
    // Pillars stand under the middle of every second plank of a group: 65 is half of the first
    // plank, and 325 is 260 + 65. The destroyed ones stand in the middle of the second gap of a
    // pair, 890 + 250 = 1140.
    EXPECT_THAT(along("bridge_support.png"), ElementsAre(65, 325, 1585, 1845, 2475, 2735));
    EXPECT_THAT(along("bridge_support_destroyed"), ElementsAre(1140, 3550));
    EXPECT_THAT(along("bridge-truss-front"), ElementsAre(146, 1666, 2556));
    EXPECT_EQ(lastTerrainEnd.x - deck, 3930);
}

TEST_F(Objects, APowerUpMakesItsOwnPickUpFiveTimesAsLikely) {
    struct Case {
        PowerUpId equipped;
        int roll;
        bool appears;
    };
    // Rolls 20 and 21 lie on either side of the limit when the can's own power-up is equipped; the
    // roll of 4 shows that another one's power-up does not raise it.
    for (const Case& test : {Case{PowerUpId::none, 3, true}, Case{PowerUpId::lightning, 4, false},
                             Case{PowerUpId::fuel, 20, true}, Case{PowerUpId::fuel, 21, false}}) {
        settings().setInt(kPowerUpSlots[2].id, static_cast<int>(test.equipped));
        startTerrain();
        // A can that was already out would count as having appeared, whatever the roll.
        ASSERT_FALSE(fuelCan().getIsBusy());
        seedSoThat([&] { return std::rand() % 6 == 1 && std::rand() % 2 == 1 && std::rand() % 100 == test.roll; });
        terrain->addStreightTerrain(lastTerrainEnd, 3, {}, {.pickUp = true});
        revealUpTo(lastTerrainEnd.x - 200);
        EXPECT_EQ(fuelCan().getIsBusy(), test.appears) << test.roll;
    }
}

class Effects : public TerrainFixture {
protected:
    void SetUp() override { startTerrain(); }

    std::string amountsShown() const {
        std::string texts;
        // Only direct children are read, and their texts are joined in child order with nothing
        // between them.
        for (const Node* child : terrain->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child)) texts += label->text();
        }
        return texts;
    }
};

TEST_F(Effects, EachFlipOfAJumpPaysMoreOnAHigherNote) {
    for (int flip = 0; flip < 6; ++flip) terrain->backFlip({});

    // 10 + 20 + 30 + 40 + 50 + 60 = 210, credited at once.
    EXPECT_EQ(currentCoins, 210);
    EXPECT_EQ(amountsShown(), "x10x20x30x40x50x60");
    EXPECT_EQ(played("NOTE_A"), 1);
    EXPECT_EQ(played("NOTE_E"), 2);
}

TEST_F(Effects, OnlyAFastFallOntoAZombieShowsTheDoubleReward) {
    // On the ground even a speed of -5 shows the single reward; in the air -1.9 is too slow and -2
    // just enough.
    for (const auto& [grounded, velocity] : {std::pair{true, -5.f}, {false, -1.9f}, {false, -2.f}}) {
        isGrounded = grounded;
        carVelocityY = velocity;
        terrain->zombieExplode({});
    }
    EXPECT_EQ(amountsShown(), "x5x5x10");
    // The explosion shows an amount but does not credit it.
    EXPECT_EQ(currentCoins, 0);
}

TEST_F(Effects, RewardsRideWithTheCarAndKeepTheirSizeOnScreen) {
    // At half the layer's scale the nodes have to be twice as large to look the same, hence the
    // label's scale of 2 below.
    layer->setScale(0.5f);
    terrain->backFlip({0, 50});
    // The car is now at 1000, and the icon and label follow it, 8 to its left and 56 to its right.
    for (int frame = 0; frame < 3; ++frame) terrain->picukpObjects({1000, 0});

    const Node* icon = terrain->childWithTag(ObjectTag::flipIcon);
    const Node* label = terrain->childWithTag(ObjectTag::flipLabel);
    EXPECT_THAT(icon->position(), IsNear({992, 51.2f}));
    EXPECT_THAT(label->position(), IsNear({1056, 50.6f}));
    EXPECT_FLOAT_EQ(icon->scale(), 1.6f);
    EXPECT_FLOAT_EQ(label->scale(), 2);
}

TEST_F(Effects, ABoltReachesItsZombieAndEveryEffectClearsItselfAway) {
    const std::size_t before = descendants(*terrain).size();
    terrain->zapperAnimation({0, 0}, {0, 100});
    const Sprite* bolt = terrain->getLightnings().at(0);
    // Rotation runs clockwise, so a bolt drawn along the x axis needs -90 to point straight up.
    // Its x scale then stretches the picture to the 100 points between the two ends.
    EXPECT_NEAR(bolt->rotation(), -90, 0.01);
    EXPECT_NEAR(bolt->scaleX() * bolt->contentSize().width, 100, 0.01);

    terrain->zombieExplode({});
    terrain->carExplodeMethod({});
    terrain->dynamiteBoomMethod({});
    terrain->destroyRoadBlock({}, ObjectTag::roadBlock);
    terrain->destroyRoadBlock({}, ObjectTag::zombie);
    // Counts descendants, not children, so that nodes nested inside an effect are included; all
    // ten must be gone after two seconds.
    EXPECT_EQ(descendants(*terrain).size(), before + 10);

    host->wait(2);
    EXPECT_EQ(descendants(*terrain).size(), before);
    EXPECT_TRUE(terrain->getLightnings().empty());
}

}  // namespace
