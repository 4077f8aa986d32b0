// Buying and picking in the garage and the shop.

#include <algorithm>

#include "Classes/menus/common/Dialog.h"
#include "Classes/menus/garage/GarageCatalogue.h"
#include "Classes/menus/shop/ShopCatalogue.h"
#include "Classes/play/CarCatalogue.h"
#include "tests/menus/MenuTest.h"

using namespace engine;

namespace {

// One thing on sale and how to reach it. The views point to string literals, so they outlast the
// tests. The question holds its line break, because it is compared with the label as laid out.
struct Ware {
    std::string_view name;
    PageId page;
    // How far the list is scrolled before the tap; 0 leaves it as it opens.
    float scroll;
    // Where the tile stands in the window after that scroll.
    Point tile;
    std::string_view key;
    int price;
    std::string_view question;
};

// GoogleTest finds this by its parameter type, and PrintToStringParamName() builds the test names
// from it. Each name must therefore be unique and made of letters, digits and underscores.
void PrintTo(const Ware& ware, std::ostream* out) {
    *out << ware.name;
}

class Buying : public MenuTest, public testing::WithParamInterface<Ware> {
protected:
    // Opens the page afresh after setting the balance, so the list stands at its start and the
    // scroll lands where the tile is expected.
    void askFor(int balance) {
        setCoins(balance);
        openPage(ware.page);
        if (ware.scroll > 0) scrollBy({0, ware.scroll});
        click(ware.tile);
    }

    // GoogleTest sets the parameter before it constructs the fixture and keeps it alive through
    // the test, so a reference is enough.
    const Ware& ware = GetParam();
};

// The same car has a price of its own on each page.
INSTANTIATE_TEST_SUITE_P(
    Wares, Buying,
    testing::Values(Ware{"GarageCar", pageCarPicker, 280, {80, 215}, "macdaddy", 32000, "macdaddy\nfor 32000 coins"},
                    Ware{"ShopCar", pageShop, 425, {120, 235}, "macdaddy", 44000, "Unlock macdaddy for 44000\ncoins"},
                    Ware{
                        "Accessory", pageShop, 0, {360, 235}, "Hula_girl", 40000, "Unlock HULA GIRL for 40000\ncoins"}),
    testing::PrintToStringParamName());

TEST_P(Buying, ChargesOnceAndSurvivesAKill) {
    askFor(ware.price + 123);
    EXPECT_TRUE(shows(ware.question)) << visibleLabels();
    host->tap(spot::yes);
    // The second tap comes right behind the first. If it bought again, the 123 coins left over
    // would not survive.
    host->tap(spot::yes);
    ASSERT_TRUE(host->until([&] { return owns(ware.key); }, 1));
    EXPECT_TRUE(shows("123"));

    killAndLaunch();
    EXPECT_TRUE(owns(ware.key));
    EXPECT_EQ(coins(), 123);
    // With the price in hand again, an owned ware must neither ask nor charge.
    askFor(ware.price);
    EXPECT_FALSE(shows(ware.question));
    EXPECT_EQ(coins(), ware.price);
}

TEST_P(Buying, TheExactPriceIsEnoughAndNoCostsNothing) {
    askFor(ware.price);
    click(spot::no);
    EXPECT_FALSE(owns(ware.key));
    EXPECT_EQ(coins(), ware.price);

    // Taps the tile again without reopening the page, so refusing must leave the page ready for a
    // second offer.
    click(ware.tile);
    click(spot::yes);
    EXPECT_TRUE(owns(ware.key));
    EXPECT_EQ(coins(), 0);
}

TEST_P(Buying, OneCoinShortBuysNothing) {
    // For the garage car this is 31999 coins against a price of 32000.
    askFor(ware.price - 1);
    EXPECT_EQ(screenName(), "NotEnoughCoins");
    click(spot::cancelShortfall);
    EXPECT_NE(screenName(), "NotEnoughCoins");
    EXPECT_FALSE(owns(ware.key));
    EXPECT_EQ(coins(), ware.price - 1);

    // Closing the notice must leave the tile working, so the same tap brings the notice up again.
    click(ware.tile);
    EXPECT_EQ(screenName(), "NotEnoughCoins");
}

using Showrooms = MenuTest;

TEST_F(Showrooms, TheGaragePicksABoughtCarAtOnceAndTheShopOnTheNextTap) {
    setCoins(20000);
    openPage(pageCarPicker);
    click(spot::garageRustbucket);
    click(spot::yes);
    // Buying in the garage also picks the car, which leads straight on to the question of how to
    // steer.
    EXPECT_EQ(screenName(), "ChooseControls");
    EXPECT_TRUE(shows("UNLOCKED"));

    openPage(pageShop);
    click(spot::shopCadillac);
    click(spot::yes);
    EXPECT_EQ(screenName(), "Shop");
    // The shop has sold the cadillac but the earlier choice still stands; it takes the next tap to
    // change it.
    EXPECT_EQ(settings().getString(stored::selectedCar), "rustbucket");

    click(spot::shopCadillac);
    // Killed straight after the tap, so the choice must have been stored by then.
    killAndLaunch();
    EXPECT_EQ(settings().getString(stored::selectedCar), "cadillac");
}

TEST_F(Showrooms, AnOwnedCarShowsItsBestDistanceInPlaceOfItsPrice) {
    own("cadillac");
    settings().setInt(stored::highDistance("cadillac"), 1234);
    // A distance for a car that is not owned, to show that its tile keeps to the price of 3500 and
    // hides the 77.
    settings().setInt(stored::highDistance("rustbucket"), 77);
    openPage(pageCarPicker);

    EXPECT_TRUE(shows("1234M") && shows("3500"));
    EXPECT_FALSE(shows("8500") || shows("77M"));
}

TEST_F(Showrooms, TheFirstTwoStartsFromEitherPageAskHowToSteer) {
    own("rustbucket");
    openPage(pageCarPicker);
    click(spot::garageRustbucket);
    click(spot::tiltCaption);
    EXPECT_EQ(screenName(), "PowerUpsPage");
    // The count of starts must outlive the kill, or the third start below would ask again.
    killAndLaunch();
    EXPECT_EQ(storedControlMethod(), ControlMethod::tilt);

    openPage(pageShop);
    click(spot::shopRustbucket);
    click(spot::touchSteering);
    EXPECT_EQ(storedControlMethod(), ControlMethod::tap);

    click(spot::back);
    click(spot::garageRustbucket);
    // The third start goes on to the power-ups without asking.
    EXPECT_EQ(screenName(), "PowerUpsPage");
}

TEST_F(Showrooms, OnceACarIsPickedAnotherTapStartsNothingMore) {
    own("cadillac");
    openPage(pageShop);
    // Two taps in a row and then one on another tile: a single dialog and a count of 1 show that
    // the later ones were ignored.
    host->tap(spot::shopCadillac);
    host->tap(spot::shopCadillac);
    click(spot::shopRustbucket);
    EXPECT_EQ(settings().getInt(stored::controlsShown), 1);
    EXPECT_EQ(findAll<Dialog>().size(), 1u);

    openPage(pageCarPicker);
    click(spot::garageRustbucket);
    host->tap(spot::yes);
    // Stops waiting as soon as the car is owned, so that the next tap follows closely on the
    // purchase.
    ASSERT_TRUE(host->until([] { return owns("rustbucket"); }, 1));
    click(spot::garageCadillac);
    EXPECT_EQ(screenName(), "ChooseControls");
    EXPECT_EQ(settings().getString(stored::selectedCar), "rustbucket");
}

TEST_F(Showrooms, ABoughtAccessoryStartsOnAndEachTapSwitchesIt) {
    setCoins(40000);
    openPage(pageShop);
    EXPECT_FALSE(showsPicture("switch_"));
    click(spot::shopDice);
    click(spot::yes);
    killAndLaunch();
    openPage(pageShop);

    // Each round checks the state left by the round before and then taps. The first value is
    // therefore the state right after buying, restart included.
    for (const bool on : {true, false, true}) {
        EXPECT_EQ(accessory::isOn(accessory::fluffyDice), on);
        EXPECT_EQ(showsPicture("switch_on.png"), on);
        EXPECT_EQ(showsPicture("switch_off.png"), !on);
        click(spot::shopDice);
    }
}

TEST(Catalogues, BothPagesSellEveryCarThatCanBeDriven) {
    const auto keysOf = [](const auto& cars) {
        std::vector<std::string> keys;
        for (const auto& car : cars) keys.emplace_back(car.key);
        return keys;
    };
    // Compares without regard to order, yet a missing, extra or doubled key in either catalogue
    // fails.
    const auto drivable = testing::UnorderedElementsAreArray(keysOf(carCatalogue()));
    EXPECT_THAT(keysOf(garageCatalogue()), drivable);
    EXPECT_THAT(keysOf(shopCars()), drivable);
}

}  // namespace
