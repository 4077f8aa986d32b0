/*
 * Walks through the menus by tapping fixed spots or pressing the back key, and checks which screen
 * appears, which sounds and music play, and which advertisements are asked for. The route tests
 * run tables: open a page, make the taps, compare `screenName()`, then leave and compare again.
 * Coins, owned cars and slots are settings, so they carry over from one table row to the next, and
 * the set-up before a loop holds for the whole loop. `Advertisements` puts itself in the place of
 * the ad service and records the requests.
 */
#include "Classes/core/RunState.h"
#include "Classes/menus/MenuLayer.h"
#include "Classes/menus/common/MenuPage.h"
#include "platform/AdService.h"
#include "tests/menus/MenuTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Navigation = MenuTest;

constexpr std::string_view kTitleMusic = "music title.mp3";
constexpr std::string_view kShopMusic = "music shoptheme_cragmobile_01.mp3";

struct Route {
    PageId start;
    std::vector<Point> taps;
    std::string_view reaches;
    std::string_view returnsTo;
};

TEST_F(Navigation, BackAndTheBackKeyReturnToTheCaller) {
    // The power-ups page goes back to the garage even when it was entered from the shop.
    const std::vector<Route> routes{
        {pageMainMenu, {spot::options}, "SettingsMenu", "MainMenu"},
        {pageMainMenu, {spot::play}, "CarPicker", "MainMenu"},
        {pageCarPicker, {spot::shop}, "Shop", "CarPicker"},
        {pageCarPicker, {spot::garageRustbucket}, "PowerUpsPage", "CarPicker"},
        {pageShop, {spot::shopRustbucket}, "PowerUpsPage", "CarPicker"},
        {pageMainMenu, {spot::prizes}, "DailySpin", "MainMenu"},
        {pageSettings, {spot::addCoins}, "CoinsPurchase", "SettingsMenu"},
        {pageCarPicker, {spot::addCoins}, "CoinsPurchase", "CarPicker"},
        {pageCarPicker, {spot::garageCadillac, spot::getCoins}, "CoinsPurchase", "CarPicker"},
        {pageShop, {spot::addCoins}, "CoinsPurchase", "Shop"},
        {pageShop, {spot::shopDice, spot::getCoins}, "CoinsPurchase", "Shop"},
        {pagePowerUps, {spot::addCoins}, "CoinsPurchase", "PowerUpsPage"},
        {pagePowerUps, {spot::nitro, spot::getCoins}, "CoinsPurchase", "PowerUpsPage"},
        // As the results screen opens them, with no caller.
        {pageShop, {}, "Shop", "MainMenu"},
        {pageCoinsPurchase, {}, "CoinsPurchase", "MainMenu"},
        {pagePowerUps, {}, "PowerUpsPage", "MainMenu"},
    };
    // With no coins a tap on goods leads to the shortfall dialog and its way to the coins page;
    // the owned car opens the power-ups instead of a purchase question.
    setCoins(0);
    own("rustbucket");
    // Keeps the choice of controls from coming up before the power-ups page.
    settings().setInt(stored::controlsShown, 2);

    for (const Route& route : routes) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(fmt::format("from page {} to {}, by key: {}", +route.start, route.reaches, byKey));
            openPage(route.start);
            for (const Point tap : route.taps) click(tap);
            ASSERT_EQ(screenName(), route.reaches);

            byKey ? host->back() : click(spot::back);
            EXPECT_EQ(screenName(), route.returnsTo);
            // The page left behind must be gone, not merely covered.
            EXPECT_EQ(findAll<MenuPage>().size(), 1u);
        }
    }
}

TEST_F(Navigation, ADialogBlocksThePageButTheBackKeyTakesBothAway) {
    const std::vector<Route> routes{
        {pageCarPicker, {spot::garageRustbucket}, "Confirmation", "MainMenu"},
        {pageCarPicker, {{400, 215}}, "NotEnoughCoins", "MainMenu"},
        {pageCarPicker, {spot::garageCadillac}, "ChooseControls", "MainMenu"},
        {pageCarPicker, {spot::shop, spot::shopRustbucket}, "ShopConfirmation", "CarPicker"},
        {pageCarPicker, {spot::shop, spot::shopDice}, "NotEnoughCoins", "CarPicker"},
        {pageCarPicker, {spot::shop, spot::shopCadillac}, "ChooseControls", "CarPicker"},
        {pagePowerUps, {spot::firstSlot}, "AreYouSure", "MainMenu"},
        {pagePowerUps, {spot::nitro}, "ReplacePowerUp", "MainMenu"},
    };
    // An owned car asks for controls, and a half-worn long nitro makes its slot ask before selling
    // and nitro ask before replacing.
    own("cadillac");
    settings().setInt(kPowerUpSlots[0].id, static_cast<int>(PowerUpId::longNitro));
    settings().setFloat(kPowerUpSlots[0].fraction, 0.5f);

    for (const Route& route : routes) {
        SCOPED_TRACE(route.reaches);
        openPage(route.start);
        for (const Point tap : route.taps) click(tap);
        // Falls on the page's back button under the dialog, and must do nothing.
        click(spot::back);
        ASSERT_EQ(screenName(), route.reaches);

        // A button is in mid-press as the page goes.
        host->tap({190, 135});
        host->back();
        host->wait(0.5);
        EXPECT_EQ(screenName(), route.returnsTo);
        // An unchanged balance shows that the button pressed while leaving made no deal.
        EXPECT_EQ(coins(), FirstRunDefaults::kCoins);
    }
}

TEST_F(Navigation, TheBackKeyLeavesThePowerUpsFromUnderEachNotice) {
    const auto leaveFrom = [this](std::string_view notice) {
        EXPECT_EQ(screenName(), notice);
        host->tap({210, 135});
        host->back();
        host->wait(0.5);
        EXPECT_EQ(screenName(), "MainMenu");
    };
    settings().setBool(stored::notFirstTime, false);
    setCoins(3000);
    openPage(pagePowerUps);
    leaveFrom("FirstTimePowerUp");

    openPage(pagePowerUps);
    // Nitro, lightning and fuel cost 500, 1000 and 1500, which uses up the 3000 coins and fills
    // the row, so the second tap on fuel meets the notice.
    for (const Point item : {spot::nitro, spot::lightning, spot::fuel, spot::fuel}) click(item);
    leaveFrom("FullyPowered");

    openPage(pagePowerUps);
    // The row is still full, but the lack of coins is reported first.
    click(spot::speed);
    leaveFrom("NotEnoughCoinsPowerup");
}

TEST_F(Navigation, TheBackKeyOnTheMainMenuOffersToQuit) {
    int offers = 0;
    host->platform().onExitAsked = [&] { ++offers; };
    openPage(pageSettings);
    // This press merely returns from the settings to the main menu.
    host->back();
    host->frame();
    EXPECT_EQ(offers, 0);

    host->back();
    host->frame();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(screenName(), "MainMenu");
}

TEST_F(Navigation, AnUnknownPageFreesThePagesArtAndBuildsNothing) {
    for (const PageId unknown : {pageNone, static_cast<PageId>(pageGetSpins + 1)}) {
        openPage(pageSettings);
        ASSERT_TRUE(frames().contains("options_title.png"));
        findNode<MenuLayer>()->callLayer(unknown, pageMainMenu);
        // The settings art goes although no page takes its place; the single page counted below is
        // the one that was open.
        EXPECT_FALSE(frames().contains("options_title.png"));
        EXPECT_EQ(findAll<MenuPage>().size(), 1u);
    }
}

TEST_F(Navigation, ATrackRestartsOnlyWhenAnotherHasPlayed) {
    openPage(pageMainMenu);
    click(spot::options);
    click(spot::back);
    click(spot::play);
    // Three changes of page share the title track, so it was started once.
    EXPECT_EQ(logged(kTitleMusic), 1);

    click(spot::shop);
    click(spot::addCoins);
    click(spot::back);
    EXPECT_EQ(logged(kShopMusic), 1);

    click(spot::back);
    EXPECT_EQ(logged(kTitleMusic), 2);
    click(spot::prizes);
    click(spot::back);
    EXPECT_EQ(logged(kTitleMusic), 3);
}

TEST_F(Navigation, AZombieGreetsInTheGarageOnlyFromTheMainMenu) {
    // Either voice may greet, so the two counts are added.
    const auto voices = [this] { return played("8-grandpa_KRUX") + played("6-duke-rough_KRUX"); };
    openPage(pageMainMenu);
    // Two taps in a row must still give one greeting.
    host->tap(spot::play);
    click(spot::play);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(played("CLCIKA"), 0);

    openPage(pageCarPicker);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(played("CLCIKA"), 1);
}

TEST_F(Navigation, OnlyTheMainMenuAndThePowerUpsOpenWithoutAClick) {
    struct Switch {
        PageId start;
        Point tap;
        std::string_view reaches;
        int clicks;
    };
    const std::vector<Switch> switches{
        {pagePowerUps, spot::back, "MainMenu", 0},
        {pageCarPicker, spot::garageRustbucket, "PowerUpsPage", 0},
        {pageShop, spot::back, "MainMenu", 0},
        {pageCarPicker, spot::shop, "Shop", 1},
        {pageMainMenu, spot::options, "SettingsMenu", 1},
        {pageCarPicker, spot::back, "MainMenu", 1},
    };
    own("rustbucket");
    settings().setInt(stored::controlsShown, 2);

    for (const Switch& change : switches) {
        SCOPED_TRACE(change.reaches);
        openPage(change.start);
        // Drops the sounds that opening the start page made.
        log.clear();
        click(change.tap);
        ASSERT_EQ(screenName(), change.reaches);
        EXPECT_EQ(played("CLCIKA"), change.clicks);
    }
}

TEST_F(Navigation, ARoundOfThePagesLeavesNothingBehindAndLacksNoArt) {
    for (const int height : {320, 640}) {
        options.width = height * 3 / 2;
        options.height = height;
        launch();
        openPage(pageMainMenu);
        const auto goRound = [this] {
            for (const Point tap : {spot::options, spot::back, spot::play, spot::shop, spot::shopDice,
                                    spot::cancelShortfall, spot::back, spot::back}) {
                click(tap);
            }
            return std::pair{Object::liveCount(), textures().count()};
        };
        // The first round may leave caches filled; the second must then change neither the number
        // of live objects nor that of textures.
        const auto afterOneRound = goRound();
        EXPECT_EQ(goRound(), afterOneRound);
        EXPECT_EQ(screenName(), "MainMenu");
        EXPECT_EQ(dataFiles().missingCount(), 0);
    }
}

class Advertisements : public MenuTest, platform::AdService {
protected:
    Advertisements() { platform::installAdService(this); }
    // Taken out again, or the platform would keep a pointer to a destroyed object.
    ~Advertisements() override { platform::installAdService(nullptr); }

    /// What the service is asked as the page opens, that many seconds after the last advertisement.
    std::vector<std::string> requestsOn(PageId page, float secondsSinceAd) {
        openPage(pageNone);
        Time_ = 100;
        // Despite its name this holds the moment of the last advertisement: 60 seconds ago is 100
        // - 60 = 40.
        timeSinceAdShown = Time_ - secondsSinceAd;
        openPage(page);
        return std::exchange(requests, {});
    }

    bool cached = true;
    std::vector<std::string> requests;

private:
    bool hasCachedInterstitial(std::string_view) override { return cached; }
    void showInterstitial(std::string_view place) override { requests.push_back(fmt::format("show {}", place)); }
    void cacheInterstitial(std::string_view place) override { requests.push_back(fmt::format("cache {}", place)); }
};

TEST_F(Advertisements, OneIsShownAfterMoreThanAMinute) {
    for (const PageId page : {pageMainMenu, pagePowerUps}) {
        // Sixty seconds exactly are not enough.
        EXPECT_THAT(requestsOn(page, 60), IsEmpty());
        EXPECT_THAT(requestsOn(page, 60.5f), ElementsAre("show Default", "cache Default"));
    }
    cached = false;
    EXPECT_THAT(requestsOn(pageMainMenu, 61), ElementsAre("cache Default"));
    // The wait starts over even when nothing was cached to show.
    EXPECT_EQ(timeSinceAdShown, 100);
}

TEST_F(Advertisements, TimeInTheMenusCounts) {
    // 59 seconds on opening and 1.1 spent on the page make 60.1, so the main menu asks.
    requestsOn(pageSettings, 59);
    host->wait(1.1);
    host->back();
    EXPECT_THAT(requests, ElementsAre("show Default", "cache Default"));
}

}  // namespace
