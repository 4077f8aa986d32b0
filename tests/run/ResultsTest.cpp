/*
 * Checks the results screen: what is banked, how long the count takes, and where its buttons lead.
 * finishRun() freezes a new run, writes its distance and coins and calls the HUD's ending
 * directly, so no driving is needed. The totals are read from the stored settings, which carry
 * over from one run to the next within a test, so the order of the runs matters.
 */
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/run/HudLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class Results : public GameTest {
protected:
    void finishRun(float metres, int coins) {
        startRun();
        FullLayer::pauseSchedulerAndActionsRecursive(findNode<GameLayer>());
        distance_ = metres;
        currentCoins = coins;
        gameEnd = true;
        findNode<HudLayer>()->endLevelHud();
    }

    // The tap lands where a button will stand, so it also tests that skipping the count does not
    // press it.
    void skip() {
        host->tap({155, 128});
        host->wait(0.5);
    }

    static int balance() { return settings().getInt(stored::totalCoins); }
};

TEST_F(Results, TheRunIsBankedOnceWhetherTheCountIsWatchedOrSkipped) {
    finishRun(1234.7f, 120);
    host->wait(15);
    // A tenth of the distance, rounded down, is added to the coins: 7000 + 120 + 123 = 7243. The
    // second run adds 15 + 9 and gives 7267.
    EXPECT_EQ(balance(), 7243);
    EXPECT_THAT(visibleLabels(),
                AllOf(HasSubstr("|1234m|"), HasSubstr("|X123|"), HasSubstr("|120|"), HasSubstr("|7243|")));

    finishRun(99, 15);
    host->wait(2);
    skip();
    host->wait(15);
    EXPECT_EQ(screenName(), "GameOver") << "the skipping tap lay on a button";
    EXPECT_EQ(balance(), 7267);
    EXPECT_THAT(visibleLabels(), AllOf(HasSubstr("|99m|"), HasSubstr("|X9|"), HasSubstr("|15|"), HasSubstr("|7267|")));
    EXPECT_EQ(settings().getInt(stored::highDistance("ragingbull")), 1234);
    EXPECT_TRUE(spritesShowing("new_record_go_stamp.png").empty());
}

TEST_F(Results, CoinsSurviveAKillOnTheResultsScreen) {
    launch();
    settings().setInt(stored::highDistance("ragingbull"), 5000);
    settings().setFloat(kPowerUpSlots[1].fraction, 0.5f);
    finishRun(300, 45);
    // Nothing waits for the count to finish, so the 45 coins and the bonus of 30 must have been
    // stored as soon as the run ended.
    killAndLaunch();

    EXPECT_EQ(balance(), 7075);
    EXPECT_EQ(settings().getInt(stored::gamesPlayed), 1);
    EXPECT_EQ(settings().getFloat(kPowerUpSlots[0].fraction), 0);
    // A run takes a quarter off a started power-up, while the slot at zero stays there.
    EXPECT_EQ(settings().getFloat(kPowerUpSlots[1].fraction), 0.25f);
}

TEST_F(Results, ThePresentationTakesLongerForLargerFiguresAndForARecord) {
    struct Case {
        float metres;
        int coins;
        double seconds;
        int recordStampSounds;
    };
    // The second case sets a record of 3000 and the third only equals it. The same figures thus
    // take 1.5 seconds less and lose one stamp sound, which holds only in this order.
    for (const Case& run : {Case{0, 0, 5.2, 1}, Case{3000, 120, 11.7, 2}, Case{3000, 120, 10.2, 1}}) {
        finishRun(run.metres, run.coins);
        log.clear();
        // Looks 0.05 seconds before and after the expected moment, so the third sound must fall
        // within a tenth of a second.
        host->wait(run.seconds - 0.05);
        EXPECT_EQ(played("titles_transition"), 2);
        host->wait(0.1);
        EXPECT_EQ(played("titles_transition"), 3) << "the buttons come in at " << run.seconds;
        EXPECT_EQ(played("record_stamp"), run.recordStampSounds);
    }
}

TEST_F(Results, TheCountersTickWithTheMenusSoundsLoaded) {
    finishRun(65, 15);
    EXPECT_TRUE(audio().isEffectLoaded(SoundManager::getName("coin_magic_03"))) << "it belongs to both sets";
    EXPECT_TRUE(audio().isEffectLoaded(SoundManager::getName("coin_counter")));
    host->wait(10);
    // The distance sounds at ticks 3, 6 and 7, the coins at 4, 8, 12 and 15.
    EXPECT_EQ(played("distance_zombie_counter"), 3) << "every third of seven ticks, and the last";
    EXPECT_EQ(played("coin_counter"), 4) << "every fourth of fifteen ticks, and the last";
}

TEST_F(Results, TwoButtonsPressedAtOnceOpenOnePage) {
    finishRun(10, 1);
    skip();
    log.clear();
    // Three exits are held down together, and none is released. The main menu must open alone,
    // without the sound of the car button.
    host->down(0, {325, 128});
    host->down(1, {20, 17});
    host->down(2, {415, 17});
    host->wait(1);
    EXPECT_EQ(screenName(), "MainMenu");
    EXPECT_EQ(played("selectCar"), 0);
}

TEST_F(Results, EachOfTheSixExitsOpensItsPage) {
    const std::vector<std::pair<Point, std::string>> exits{
        {{180, 16}, "CoinsPurchase"}, {{20, 17}, "MainMenu"},       {{415, 17}, "Shop"},
        {{80, 17}, "SettingsMenu"},   {{250, 128}, "PowerUpsPage"}, {{325, 128}, "CarPicker"},
    };
    launch();
    settings().setBool(stored::notFirstTime, true);
    for (const auto& [place, page] : exits) {
        // Every exit leaves the results, so each needs a finished run of its own.
        finishRun(10, 1);
        skip();
        host->tap(place);
        host->wait(0.5);
        EXPECT_EQ(screenName(), page);
        EXPECT_FALSE(textures().contains("game_over.png"));
    }
    EXPECT_EQ(dataFiles().missingCount(), 0);
}

}  // namespace
