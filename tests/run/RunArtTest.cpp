// The baked art against what a run asks of it, at both sizes.

#include <set>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/CarCatalogue.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/run/HudLayer.h"
#include "Classes/run/RunAssetList.h"
#include "Classes/run/TutorialPanel.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

/// The parameter is the art's pixels to a point.
class RunArt : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The window's size in pixels selects the art, so it must be set before the launch.
    void SetUp() override {
        options.width = GetParam() * static_cast<int>(kWindow.width);
        options.height = GetParam() * static_cast<int>(kWindow.height);
        launch();
    }

    // Runs after every test here, so a file that any of them asked for in vain fails that test.
    void TearDown() override { EXPECT_EQ(dataFiles().missingCount(), 0); }

    static bool shows(std::string_view frame) { return !spritesShowing(frame).empty(); }
};

TEST_P(RunArt, EveryCarDrivesOutOfTheYard) {
    for (const CarTuning& car : carCatalogue()) {
        settings().setString(stored::selectedCar, car.key);
        startRun();
        ASSERT_TRUE(host->until([] { return !isGameStarting; }, 10)) << car.key;
        EXPECT_EQ(spritesShowing(car.key + "-body.png").size(), 1u) << car.key;
        // Both wheels use the same frame, hence two sprites for one picture.
        EXPECT_EQ(spritesShowing(car.key + "-wheel.png").size(), 2u) << car.key;
    }
}

TEST_P(RunArt, EveryAccessoryAndSplatAppears) {
    for (const auto key : {accessory::fluffyDice, accessory::hulaGirl, accessory::autoWiper, accessory::scareMe}) {
        settings().setBool(stored::isTurnedOn(key), true);
    }
    startRun();
    for (const char* frame : {"dice_1", "dice_2", "hula_girl", "hula_dress", "whipper"}) {
        EXPECT_TRUE(shows(frame)) << frame;
    }

    // With the car held still, the run lasts for as long as the random scare and the last splat take to come up.
    FullLayer::pauseSchedulerAndActionsRecursive(findNode<GameLayer>());
    // The frozen layer can no longer end the start by itself, so the flag is cleared by hand.
    isGameStarting = false;
    EXPECT_TRUE(host->until([] { return shows("zombie_head"); }, 300));
    HudLayer* hud = findNode<HudLayer>();
    std::set<std::string> splats;
    EXPECT_TRUE(host->until([&] {
        hud->sprayBlood(kWindow.centre());
        for (const Sprite* splat : spritesShowing("splat_")) splats.insert(splat->frame()->name);
        // Splat frames come up at random and are gathered in a set, where repeats do not count.
        // The wait ends when all 52 different names have been seen.
        return splats.size() == 13 * 4;
    }));
}

TEST_P(RunArt, EveryTutorialPanelActsOutItsLesson) {
    startRun(true);
    FullLayer::pauseSchedulerAndActionsRecursive(findNode<GameLayer>());
    for (int type = 1; type <= static_cast<int>(TutorialType::wellDone); ++type) {
        const auto panel = make<TutorialPanel>();
        panel->initWithType(static_cast<TutorialType>(type));
        director().runningScene()->add(panel);
        std::set<std::pair<float, float>> drawings;
        for (int frame = 0; frame < 60; ++frame) {
            // The panel is watched for sixty frames. Each drawing lies at its own place in the
            // texture, so the number of different corners is the number of drawings shown.
            host->frame();
            const Rect& texels = spritesShowing("tutorial_").at(0)->frame()->texels;
            drawings.emplace(texels.x, texels.y);
        }
        EXPECT_GE(drawings.size(), 3u) << "panel " << type;
        // Otherwise the next round's at(0) could find this panel's sprite again.
        panel->removeFromParent();
    }
}

TEST_P(RunArt, ThePicturesOfARunKeepToTheirShareOfMemory) {
    constexpr float kHdMebibytes = 44;
    startRun();
    std::vector<std::string> files = RunAssetList::pictures();
    for (const auto& sheet : RunAssetList::sheets()) {
        // A sheet is listed by its description, but the memory goes to the picture of the same
        // name.
        files.push_back(std::filesystem::path(sheet).replace_extension(".png"));
    }
    float bytes = 0;
    for (const auto& file : files) {
        const Size pixels = textures().load(file)->pixelSize();
        // Four bytes a pixel, whatever the file's size on disk: a picture of 1024 by 1024 counts
        // as 4 MiB.
        bytes += 4 * pixels.width * pixels.height;
    }
    // The limit is 44 MiB for the HD art and half of that, 22, for the standard size.
    EXPECT_LE(bytes / (1 << 20), kHdMebibytes * static_cast<float>(GetParam()) / 2);
}

TEST_P(RunArt, AFrameStoredFinerOrCoarserIsDrawnAtItsOwnSize) {
    startRun();
    // Both fill their whole width.
    for (const char* name : {"transition_1-2.png", "impound.png"}) {
        const Ref<Frame> frame = frames().find(name);
        // With nothing to trim at the sides, the drawn width must equal the frame's full width. A
        // frame stored at another scale and not converted back to points would differ here.
        EXPECT_NEAR(frame->trimmed.x, 0, 0.01f) << name;
        EXPECT_NEAR(frame->trimmed.width, frame->size.width, 0.01f) << name;
    }
}

// One and two pixels to a point, so every test above runs once with each set of art.
INSTANTIATE_TEST_SUITE_P(BothSizes, RunArt, testing::Values(1, 2));

}  // namespace
