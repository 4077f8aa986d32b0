/*
 * Checks that a rope between two fixed bodies is cut into equal sprites and settles along the new
 * line when one end moves.
 */
#include "Classes/core/Physics.h"
#include "Classes/run/VRope.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using Rope = GameTest;

TEST_F(Rope, IsCutIntoEqualPiecesWhichFollowItsEnds) {
    SpriteBatch* batch = startEngine().add(make<SpriteBatch>("rope.png"));
    b2World world({0, 0});
    const b2BodyDef fixed;
    b2Body* hook = world.CreateBody(&fixed);
    b2Body* weight = world.CreateBody(&fixed);
    weight->SetTransform(toMetres({100, 0}), 0);

    const auto rope = make<VRope>();
    rope->init(hook, weight, batch);
    const auto& pieces = batch->children();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front()->contentSize().width, 25);
    // The pieces are first laid over 90 of the 100 points, 22.5 apart, so the fourth has its
    // centre at 3.5 * 22.5 = 78.75.
    EXPECT_THAT(pieces.back()->position(), IsNear({78.75f, 0})) << "laid a tenth short";

    weight->SetTransform(toMetres({0, -100}), 0);
    // Moves the rope's points alone; the sprites follow in updateSprites(), so that has to come
    // last.
    for (int frame = 0; frame < 600; ++frame) rope->update2(TestHost::kFrameSeconds);
    rope->updateSprites();
    float middle = -12.5f;
    for (const auto& piece : pieces) {
        EXPECT_THAT(piece->position(), IsNear({0, middle}, 5));
        EXPECT_NEAR(piece->rotation(), -90, 2);
        middle -= 25;
    }
}

}  // namespace
