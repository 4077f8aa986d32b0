/*
 * Follows the way into a run and out of it: the loading screen, the pause menu and the tutorial.
 * Tests start at the main menu and move on by replacing the scene or starting a run, then wait for
 * a named screen with reaches(). What was loaded is read from the sound and texture caches and
 * from the log, and the count of missing data files shows whether anything was asked for in vain.
 */
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/run/LoadingFullLayer.h"
#include "tests/drive/Autopilot.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

namespace {

class AroundARun : public GameTest {
protected:
    void SetUp() override { openPage(pageMainMenu); }

    // The frame after the replacement lets the new scene take over before a test looks at labels
    // or sounds.
    void showLoadingScreen() {
        director().replaceScene(LoadingFullLayer::scene());
        host->frame();
    }

    bool reaches(std::string_view screen, double seconds) {
        return host->until([screen] { return screenName() == screen; }, seconds);
    }

    static bool isLoaded(std::string_view effect) { return audio().isEffectLoaded(SoundManager::getName(effect)); }
};

TEST_F(AroundARun, LoadingShowsTheFirstTipSwapsTheSoundsAndLeavesNoSceneBehind) {
    showLoadingScreen();
    EXPECT_EQ(visibleLabels(), "One tank of gas,\nhow far can you get?|");
    EXPECT_FALSE(isLoaded("cheer"));
    EXPECT_TRUE(isLoaded("coin_magic_03") && isLoaded("zombie_scream"));

    // Brackets the moment: loading must still be on after 3.2 seconds and give way by 3.4. The
    // game layer has to follow within another 2.1.
    EXPECT_FALSE(reaches("transition", 3.2));
    EXPECT_TRUE(reaches("transition", 0.2));
    EXPECT_TRUE(reaches("GameLayer", 2.1));
    EXPECT_EQ(director().stackDepth(), 1);
    EXPECT_FALSE(textures().contains("loaderAtlas.png"));
    EXPECT_EQ(dataFiles().missingCount(), 0);
}

TEST_F(AroundARun, LoadsOnePictureAndOneSheetAStepInTheOrderThatTheRunNeedsThem) {
    settings().setBool(stored::isTurnedOn(accessory::scareMe), true);
    settings().setString(stored::selectedCar, "cow");
    // Drops the lines logged before this load, which would otherwise mix into the order checked
    // below.
    log.clear();
    showLoadingScreen();
    ASSERT_TRUE(reaches("transition", 4));

    std::vector<std::string> loaded;
    for (const std::string& line : log) {
        if (line.starts_with("filesToLoad: ") || line.starts_with("fileToplistLoad: ")) {
            // Keeps what follows the first space, so "filesToLoad: ingame.png" would give
            // "ingame.png".
            loaded.push_back(line.substr(line.find(' ') + 1));
        }
    }
    // Pictures and sheets take turns, beginning with a picture. The seven sheets run out at
    // cities.plist, after which the remaining pictures follow one another. The stored accessory
    // and car account for zombie-head.plist and cow.plist.
    EXPECT_THAT(loaded, ElementsAreArray({"sky_gradient_v4.png", "zombie-head.plist", "foreground-los-angeles.png",
                                          "hudlayer.plist", "border-los-angeles.png", "start_fence.plist",
                                          "foreground-las-vegas.png", "cow.plist", "border-las-vegas.png",
                                          "ingame.plist", "foreground-monument-valley.png", "ingame2.plist",
                                          "border-monument-valley.png", "cities.plist", "foreground-mountains.png",
                                          "border-mountains.png", "foreground-new-york.png", "border-new-york.png"}));
}

TEST_F(AroundARun, AStoredCarThatIsNoCarLoadsTheDefaultOne) {
    // An empty key, a path out of the folder, and the name of a sheet that does exist but belongs
    // to no car. The last shows that finding a file is not enough to accept a key.
    for (const char* key : {"", "../../menu", "hudlayer"}) {
        settings().setString(stored::selectedCar, key);
        showLoadingScreen();
        ASSERT_TRUE(reaches("GameLayer", 6));
        EXPECT_EQ(spritesShowing("ragingbull-body.png").size(), 1u) << key;
    }
    EXPECT_EQ(dataFiles().missingCount(), 0);
}

TEST_F(AroundARun, OnlyTheListedPhonesGetFewerSounds) {
    // The name must match exactly: a different case or another last letter gets the full set.
    for (const auto& [model, few] : {std::pair{"GT-I9100G", true}, {"gt-i9100", false}, {"GT-I9100X", false}}) {
        openPage(pageMainMenu);
        host->platform().deviceModel = model;
        showLoadingScreen();
        EXPECT_EQ(isI9100, few) << model;
        EXPECT_EQ(isLoaded("zombie_scream"), !few) << model;
    }
}

TEST_F(AroundARun, PausingHoldsTheRunAndQuittingBanksNothing) {
    startRun();
    ASSERT_TRUE(host->until([] { return distance_ > 20; }));
    host->tap({20, 305});
    // Read after the pausing tap, so any distance covered up to then is not mistaken for movement
    // during the pause. The next tap must not resume the run either.
    const float pausedAt = distance_;
    host->tap({240, 280});
    host->wait(2);
    EXPECT_EQ(screenName(), "PauseMenu");
    EXPECT_EQ(distance_, pausedAt);

    press("play_nselected.png");
    EXPECT_FALSE(isPaused);
    EXPECT_GT(distance_, pausedAt);

    // Were the abandoned run banked, the 7000 coins would become 7500.
    currentCoins = 500;
    host->tap({20, 305});
    press("quit_pause.png");
    EXPECT_EQ(screenName(), "MainMenu");
    EXPECT_EQ(settings().getInt(stored::totalCoins), 7000);
    EXPECT_EQ(settings().getInt(stored::gamesPlayed), 0);
}

TEST_F(AroundARun, TheTapThatClosesATutorialPanelDoesNotAlsoPause) {
    startRun(true);
    ASSERT_TRUE(reaches("TutorialPanel", 30));
    // The same spot pauses the run when no panel is open, so a tap handled twice would show up
    // here.
    host->tap({20, 305});
    EXPECT_EQ(screenName(), "GameLayer");
    EXPECT_FALSE(isPaused);
}

TEST_F(AroundARun, TheTutorialRestartsAfterAnEarlyCrashThenShowsItsPanelsInOrderAndEndsOnTheResults) {
    storeControlMethod(ControlMethod::tap);
    showLoadingScreen();
    ASSERT_TRUE(reaches("TutorialPanel", 30));
    host->tap({240, 160});
    // Raises the flag of a fatal contact instead of steering into one. In the tutorial this leads
    // back through the transition, so the lessons below are collected from the second attempt.
    carDestroyContact = true;
    ASSERT_TRUE(reaches("transition", 4));

    std::vector<std::string> lessons;
    Autopilot autopilot;
    autopilot.setMode(Autopilot::Mode::endless);
    while (tutorial) {
        // Plays one step for each check until a panel opens. If none comes, the assertion leaves
        // the test, which keeps the outer loop from running for ever.
        ASSERT_TRUE(host->until([&] {
            if (screenName() == "TutorialPanel") return true;
            autopilot.play();
            return false;
        }));
        // The name is taken before the tap, which closes the panel and lets the car drive on.
        lessons.push_back(spritesShowing("tutorial_").at(0)->frame()->name);
        host->tap({240, 160});
    }
    EXPECT_THAT(lessons,
                ElementsAre(StartsWith("tutorial_button"), StartsWith("tutorial_nitro"), StartsWith("tutorial_jump"),
                            StartsWith("tutorial_kicker"), StartsWith("tutorial_drop"), StartsWith("tutorial_wiper"),
                            StartsWith("tutorial_welldone")));
    EXPECT_FALSE(textures().contains("Tutorials.png"));

    // With the tutorial over, the same crash now leads to the results and not to a restart.
    carDestroyContact = true;
    EXPECT_TRUE(reaches("GameOver", 4));
    EXPECT_EQ(dataFiles().missingCount(), 0);
}

}  // namespace
