/*
 * Follows the backdrop, the sky and the ground as a run passes through its five cities. One test
 * has an autopilot drive the whole cycle; the others hold the car still or call the backdrop's
 * update directly, which gives exact counts without the physics. The parts are tied together by
 * the transitionTimeSky notice, which the backdrop posts at a change of city and the sky answers.
 * The cycle visits the cities as 1, 2, 3, 2, 4, 5, 4, 2 and then 1 again.
 */
#include <algorithm>
#include <utility>

#include "Classes/play/BackgroundLayer.h"
#include "Classes/play/FullLayer.h"
#include "tests/drive/Autopilot.h"
#include "tests/play/RunTest.h"

using namespace engine;

namespace {

using Cities = RunTest;

/// How far from the left edge the backdrop's panels cover the window without a hole.
float backdropCover() {
    std::vector<Sprite*> panels = spritesShowing("background_");
    panels.push_back(spritesShowing("transition_").at(0));
    std::ranges::sort(panels, {}, [](const Sprite* panel) { return panel->position().x; });
    float covered = 0;
    for (const Sprite* panel : panels) {
        // The panels come from left to right, so after a hole the rest fail this test as well.
        // Panels over 0 to 300 and 350 to 650 would give 300.
        if (panel->position().x <= covered) covered = std::max(covered, panel->boundingBox().right());
    }
    return covered;
}

TEST_F(Cities, TheBackdropTheSkyAndTheGroundGoRoundTogether) {
    constexpr std::array kGrounds{"los-angeles", "monument-valley", "las-vegas", "mountains", "new-york"};
    leaveYard();
    Autopilot pilot;
    pilot.setMode(Autopilot::Mode::endless);
    float leastCover = 480;
    host->beforeFrame = [&] {
        pilot.play();
        // Takes a sample on about one frame in sixteen, as the search through the sprites is
        // repeated for each.
        if (static_cast<int>(Time_ * 60) % 16 == 0) leastCover = std::min(leastCover, backdropCover());
    };

    int previous = 1;
    for (const int city : {2, 3, 2, 4, 5, 4, 2, 1}) {
        SCOPED_TRACE(fmt::format("{} to {}", previous, city));
        const Texture* oldGround = terrain().getGroundTexture();
        // The change of the ground's texture marks the moment at which the next city begins.
        ASSERT_TRUE(host->until([&] { return terrain().getGroundTexture() != oldGround; }));
        EXPECT_EQ(terrain().getGroundTexture(), textures().find(fmt::format("foreground-{}.png", kGrounds[city - 1])));
        EXPECT_EQ(spritesShowing(fmt::format("transition_{}-{}", previous, city)).size(), 1);

        // Time for the passage to go by, after which both panels show the new city and the sky has
        // come to rest.
        host->wait(10);
        EXPECT_EQ(spritesShowing(fmt::format("background_{}_", city)).size(), 2);
        // Each city lies a fifth of the picture further on, so the fifth rests at 0.8. The
        // tolerance is a little over one step of 0.001.
        EXPECT_NEAR(findNode<FullLayer>()->getSkyOffset(), 0.2f * (city - 1), 0.0011f);
        previous = city;
    }
    EXPECT_FALSE(gameEnd);
    EXPECT_GT(leastCover, 470);
    // The callback refers to locals of this test, so it must not outlive them.
    host->beforeFrame = nullptr;
}

TEST_F(Cities, TheSkyWalksAThousandthOfItsPictureAFrameTowardsEachNewCity) {
    startOnTrack();
    // Held still, so that the backdrop changes no city of its own.
    host->beforeFrame = [this, rest = height()] {
        pose(rest, 0, {0, 0});
        // Keeps the car from running out of life while it is held in place for hundreds of frames.
        carLife = 100;
    };
    const FullLayer& scene = *findNode<FullLayer>();
    const auto offsetAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) host->frame();
        return scene.getSkyOffset();
    };
    EXPECT_EQ(offsetAfter(60), 0);

    const struct {
        int toCity;
        // Half the walk at 0.001 a frame: from 0.2 to 0.6 takes 400 frames, so 200 here.
        int halfway;  ///< frames
        float rest;
    } changes[]{{2, 100, 0.2f}, {3, 100, 0.4f}, {2, 100, 0.2f}, {4, 200, 0.6f},
                {5, 100, 0.8f}, {4, 100, 0.6f}, {2, 200, 0.2f}, {1, 100, 0}};
    float from = 0;
    for (const auto& [city, halfway, rest] : changes) {
        SCOPED_TRACE(city);
        // The notice carries no city, so the sky has to keep its own place in the cycle.
        notifications().post(notice::transitionTimeSky);
        EXPECT_NEAR(offsetAfter(halfway), (from + rest) / 2, 0.0015f);
        // Allows from 0.0011 short of the goal to 0.0001 beyond it, so the last step may be
        // missing but not doubled.
        EXPECT_NEAR(offsetAfter(halfway + 10), rest - 0.0005f, 0.0006f);
        // A minute's fraction later the sky must still be where it stopped.
        EXPECT_NEAR(offsetAfter(60), rest - 0.0005f, 0.0006f);
        from = rest;
    }
    host->beforeFrame = nullptr;
}

TEST_F(Cities, EachCityLastsTwoWrapsOfTheSecondPanelAndTheNinthChangeBeginsTheCycleAgain) {
    leaveYard();
    BackgroundLayer& backdrop = *findNode<BackgroundLayer>();
    // Found by its first picture and then held by reference, since the picture changes with the
    // city.
    const Sprite& second = *spritesShowing("background_1_2").at(0);
    const Sprite& passage = *spritesShowing("transition_").at(0);
    std::vector<std::string> changes;
    int secondPanelWraps = 0;
    std::vector<int> wrapsBeforeChange;
    const auto listener = make<Object>();
    notifications().observe(listener, notice::transitionTimeSky, [&](Object*) {
        changes.push_back(passage.frame()->name);
        // Hands over the wraps since the last change and starts again from 0.
        wrapsBeforeChange.push_back(std::exchange(secondPanelWraps, 0));
    });

    for (int frame = 0; changes.size() < 9; ++frame) {
        // Ends the loop with a failure if the changes ever stop coming.
        ASSERT_LT(frame, 100'000);
        const float before = second.position().x;
        backdrop.updateWithPlayerPosition({0, 0}, {30, 0}, &terrain());
        // The panel moves left while the car drives on, so a jump to the right means it was put
        // back behind the other.
        if (second.position().x > before) ++secondPanelWraps;
    }
    notifications().stopObserving(listener, notice::transitionTimeSky);
    EXPECT_THAT(changes, testing::ElementsAre("transition_1-2.png", "transition_2-3.png", "transition_3-2.png",
                                              "transition_2-4.png", "transition_4-5.png", "transition_5-4.png",
                                              "transition_4-2.png", "transition_2-1.png", "transition_1-2.png"));
    // Two wraps counted in the city, and one more while its pictures came in.
    EXPECT_THAT(wrapsBeforeChange, testing::ElementsAre(2, 3, 3, 3, 3, 3, 3, 3, 3));
}

TEST_F(Cities, TheBackdropDriftsBackWithoutBaringTheWindowsEdge) {
    leaveYard();
    BackgroundLayer& backdrop = *findNode<BackgroundLayer>();
    const Sprite& first = *spritesShowing("background_1_1").at(0);
    const float start = first.position().x;
    backdrop.updateWithPlayerPosition({90, 0}, {0, 0}, &terrain());
    // Moving back shifts the panel to the right, which is the direction that could open a hole at
    // the left edge.
    EXPECT_FLOAT_EQ(first.position().x, start + 1);

    // Forwards in strides that wrap the panels and change the city, and back after each.
    for (int stride = 0; stride < 40; ++stride) {
        for (int frame = 0; frame < 80; ++frame) backdrop.updateWithPlayerPosition({0, 0}, {30, 0}, &terrain());
        for (int frame = 0; frame < 120; ++frame) backdrop.updateWithPlayerPosition({1, 0}, {0, 0}, &terrain());
        ASSERT_GT(backdropCover(), 470) << stride;
    }
    // Shows that the strides really did carry the backdrop out of the first city.
    EXPECT_THAT(spritesShowing("background_1_"), testing::IsEmpty());
}

}  // namespace
