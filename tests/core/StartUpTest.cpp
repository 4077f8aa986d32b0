/*
 * Follows the game from launch through its splash to the main menu. The tests move time by hand
 * through the host and then look at the screen name, the loaded textures and the stored settings.
 * Launching again within a test keeps the save, which is how a second start is told from a first.
 * One test puts a mock in place of the advertisement service and must do so before the launch.
 */
#include "Classes/core/Art.h"
#include "Classes/core/StartingScene.h"
#include "Classes/core/StoredSettings.h"
#include "platform/AdService.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheLogoFadesInAndTheMainMenuFollowsAfterAboutFourSeconds) {
    launch();
    host->wait(0.9);
    const Node& logo = *findNode<StartingScene>()->children().back();
    // The waits add up: nothing is visible at 0.9 s, half at 2.0 s and all at 3.9 s. The
    // transition is running at 4.1 s and the menu stands at 4.3 s.
    EXPECT_EQ(logo.opacity(), 0);
    host->wait(1.1);
    EXPECT_NEAR(logo.opacity(), 128, 8);
    host->wait(1.9);
    EXPECT_EQ(logo.opacity(), 255);
    host->wait(0.2);
    EXPECT_EQ(screenName(), "transition");
    host->wait(0.2);
    EXPECT_EQ(screenName(), "MainMenu");
    // The splash pictures are not needed again, so they must not stay in memory.
    EXPECT_FALSE(textures().contains("Default.png"));
    EXPECT_FALSE(textures().contains("logo.png"));
}

TEST_F(StartUpTest, AFirstLaunchSavesTheDefaultsAndASecondChangesNothing) {
    const auto stateOfTheSave = [] {
        std::string state;
        for (const char* key :
             {"startingCoin", "totalCoins", "autoRenewActive", "spinsLeft", "jackPot", "MusicVolume", "SoundVolume",
              "tiltSens", "tutorialsActive", "gamesPlayed", "localNotificationsActive"}) {
            // The values are joined in the order of the keys, each followed by a space, so the
            // expected texts end in one too.
            state += settings().describe(key) + ' ';
        }
        return state;
    };
    launch();
    EXPECT_TRUE(std::filesystem::exists(options.save / "settings.db")) << "the splash flushes at once";
    EXPECT_EQ(stateOfTheSave(), "true 7000 true 1 25000 1 1 0.5 true 0 true ");

    // Zero and false are the values most easily mistaken for missing ones; the second launch must
    // not replace them with defaults.
    settings().setInt(stored::totalCoins, 0);
    settings().setFloat(stored::musicVolume, 0);
    settings().setBool(stored::tutorialsActive, false);
    launch();
    // Waits until the menu is up, so that a default written there would be noticed as well.
    host->wait(4.5);
    EXPECT_EQ(stateOfTheSave(), "true 0 true 1 25000 0 1 0.5 false 0 true ");
}

TEST_F(StartUpTest, OnlyAFrameHigherThan320PixelsTakesTheHdArt) {
    struct Case {
        int width;
        int height;
        float scale;
        const char* picture;
    };
    // The third frame is the widest but only 320 high, which proves that height alone decides.
    for (const Case& frame :
         {Case{480, 320, 1, "Default.png"}, Case{800, 480, 2, "Default-hd2.png"}, Case{1000, 320, 1, "Default.png"}}) {
        SCOPED_TRACE(frame.width);
        options.width = frame.width;
        options.height = frame.height;
        launch();
        EXPECT_EQ(director().contentScale(), frame.scale);
        // Whatever the pixels, the game keeps counting in the same points.
        EXPECT_EQ(director().windowSize(), kWindow);
        EXPECT_TRUE(textures().contains(frame.picture));
    }
}

TEST_F(StartUpTest, TheAdvertisementServiceIsSetUpBeforeItIsAskedForOne) {
    struct Ads : platform::AdService {
        MOCK_METHOD(void, setAppId, (std::string_view), (override));
        MOCK_METHOD(void, setAppSignature, (std::string_view), (override));
        MOCK_METHOD(void, startSession, (), (override));
        MOCK_METHOD(void, cacheInterstitial, (std::string_view), (override));
    } ads;
    // While this object lives, the expected calls must come in the order they are written.
    const testing::InSequence inOrder;
    EXPECT_CALL(ads, setAppId);
    EXPECT_CALL(ads, setAppSignature);
    EXPECT_CALL(ads, startSession);
    EXPECT_CALL(ads, cacheInterstitial(std::string_view("default")));
    platform::installAdService(&ads);
    launch();
    // The mock lives only as long as this test, so the service must not keep pointing to it.
    platform::installAdService(nullptr);
}

TEST_F(StartUpTest, TimeStandsStillInTheBackground) {
    launch();
    host->enterBackground();
    host->wait(10);
    host->enterForeground();
    // If the 10 seconds in the background counted, the splash would be long over by now. It ends
    // only once 4.5 s have passed in front.
    host->wait(3);
    EXPECT_EQ(screenName(), "StartingScene");
    host->wait(1.5);
    EXPECT_EQ(screenName(), "MainMenu");
}

}  // namespace
