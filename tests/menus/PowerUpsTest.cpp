/*
 * Buys, sells, replaces and renews power-ups by tapping on their page, then reads the three slots
 * and the balance from the settings. Each slot keeps an id and a fraction, from 1 for fresh down
 * to 0 for used up, which decides refunds and renewal. Several tests end with `killAndLaunch`, so
 * that what they read must have been saved by the deal itself. `savesDuring` counts such saves on
 * disk.
 */
#include <fstream>

#include "Classes/core/RunState.h"
#include "tests/menus/MenuTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using enum PowerUpId;

class PowerUps : public MenuTest {
protected:
    static void equip(int slot, PowerUpId id, float fraction) {
        settings().setInt(kPowerUpSlots[slot].id, static_cast<int>(id));
        settings().setFloat(kPowerUpSlots[slot].fraction, fraction);
    }
    static std::vector<PowerUpId> slots() {
        std::vector<PowerUpId> ids;
        ids.reserve(kPowerUpSlots.size());
        for (const auto& keys : kPowerUpSlots) ids.push_back(static_cast<PowerUpId>(settings().getInt(keys.id)));
        return ids;
    }
    static float fractionLeft(int slot) { return settings().getFloat(kPowerUpSlots[slot].fraction); }

    void openWith(int balance) {
        setCoins(balance);
        openPage(pagePowerUps);
    }

    /// How many transactions reach the save meanwhile, by the change counter in its SQLite header.
    int savesDuring(const std::function<void()>& deal) {
        const auto changeCount = [this] {
            // SQLite keeps the counter big-endian in bytes 24 to 27.
            constexpr int kCountersLowestByte = 27;
            return std::ifstream(options.save / "settings.db").seekg(kCountersLowestByte).get();
        };
        // Earlier changes go out first, so that they are not counted with the deal.
        settings().flush();
        const int before = changeCount();
        deal();
        return changeCount() - before;
    }
};

TEST_F(PowerUps, TheFirstVisitIsGreetedOnce) {
    settings().setBool(stored::notFirstTime, false);
    openWith(7000);
    // Lands on the notice and buys nothing: just the later tap takes 500 from 7000.
    click(spot::nitro);
    EXPECT_EQ(screenName(), "FirstTimePowerUp");
    click(spot::noticeOk);
    click(spot::nitro);
    EXPECT_EQ(coins(), 6500);

    killAndLaunch();
    openPage(pagePowerUps);
    EXPECT_EQ(screenName(), "PowerUpsPage");
}

TEST_F(PowerUps, PurchasesFillTheSlotsFromTheLeftUntilAllAreTaken) {
    openWith(5500);
    click(spot::fuel);
    EXPECT_TRUE(shows("MORE FUEL PICKUPS") && shows("4000"));
    // Already held, so no second one is bought.
    click(spot::fuel);
    EXPECT_EQ(screenName(), "PowerUpsPage");
    click(spot::nitro);
    click(spot::lightning);

    // 2500 coins are left, the exact price of speed, so the full row is the reason for the
    // refusal.
    for (const Point item : {spot::speed, spot::fuel}) {
        click(item);
        EXPECT_EQ(screenName(), "FullyPowered");
        click(spot::noticeOk);
    }
    killAndLaunch();
    EXPECT_THAT(slots(), ElementsAre(fuel, nitro, lightning));
    EXPECT_EQ(coins(), 2500);
}

TEST_F(PowerUps, TheExactPriceIsEnoughAndOneCoinLessIsNot) {
    openWith(1499);
    click(spot::fuel);
    EXPECT_EQ(screenName(), "NotEnoughCoinsPowerup");
    click(spot::cancelShortfall);
    click(spot::nitro);
    EXPECT_THAT(slots(), ElementsAre(nitro, none, none));

    openWith(1500);
    click(spot::fuel);
    EXPECT_THAT(slots(), ElementsAre(nitro, fuel, none));
    EXPECT_EQ(coins(), 0);
}

TEST_F(PowerUps, AFreshOneIsRefundedAtOnceAndAWornOneInPartAfterAsking) {
    equip(0, revive, 1);
    equip(1, speed, 0.75f);
    openWith(0);
    click(spot::firstSlot);
    // The slot is empty by now, so its 3500 is paid once.
    click(spot::firstSlot);
    EXPECT_EQ(coins(), 3500);

    click(spot::secondSlot);
    // Three quarters of the price: 0.75 * 2500 = 1875.
    EXPECT_TRUE(shows("1875 COINS"));
    click(spot::questionCancel);
    EXPECT_THAT(slots(), ElementsAre(none, speed, none));

    click(spot::secondSlot);
    // A second tap during the press must not pay twice.
    host->tap(spot::questionOk);
    click(spot::questionOk);
    EXPECT_FALSE(showsPicture("close_powerup.png"));
    killAndLaunch();
    EXPECT_THAT(slots(), ElementsAre(none, none, none));
    EXPECT_EQ(coins(), 3500 + 1875);
}

TEST_F(PowerUps, ATapBetweenTwoSlotsSellsOnlyTheNearerOne) {
    equip(0, nitro, 1);
    equip(1, fuel, 1);
    equip(2, speed, 1);
    openWith(0);
    click({303, 235});
    EXPECT_THAT(slots(), ElementsAre(nitro, fuel, none));
    // 51 from the first slot's centre at 132 and 57 from the second's at 240, so the first one is
    // sold.
    click({183, 195});
    EXPECT_THAT(slots(), ElementsAre(none, fuel, none));
}

TEST_F(PowerUps, OneOfTheSameTypeIsReplacedAndItsRefundCountsTowardsThePrice) {
    const auto askForMegaMagnet = [this](int balance) {
        openWith(balance);
        scrollBy({-530, 0});
        click({320, 90});
    };
    equip(1, magnet, 0.5f);
    // 4250 and the worn magnet's refund make exactly the price, as the final balance of 0 shows,
    // so here one coin is lacking.
    askForMegaMagnet(4249);
    EXPECT_EQ(screenName(), "NotEnoughCoinsPowerup");

    askForMegaMagnet(4250);
    EXPECT_EQ(screenName(), "ReplacePowerUp");
    click(spot::questionCancel);
    EXPECT_THAT(slots(), ElementsAre(none, magnet, none));

    // The list keeps its place after the cancel, so no scrolling is needed.
    click({320, 90});
    click(spot::questionOk);
    EXPECT_THAT(slots(), ElementsAre(none, megaMagnet, none));
    EXPECT_EQ(fractionLeft(1), 1);
    EXPECT_EQ(coins(), 0);
}

TEST_F(PowerUps, AFullRowStillLetsOneBeReplaced) {
    equip(0, fuel, 1);
    equip(1, speed, 1);
    equip(2, longNitro, 1);
    openWith(0);
    click(spot::nitro);
    click(spot::questionOk);
    EXPECT_THAT(slots(), ElementsAre(fuel, speed, nitro));
    // The refund of 4500 for the fresh long nitro less 500 for nitro.
    EXPECT_EQ(coins(), 4000);
}

TEST_F(PowerUps, RenewalTakesTheCheapestFirstAndNeverOverdraws) {
    equip(0, speed, 0);
    equip(1, nitro, 0);
    equip(2, fuel, 0.25f);
    openWith(2999);
    // Nitro at 500 leaves 2499, one short of the 2500 for speed, whose slot is emptied; taken in
    // slot order, speed would have left too little for nitro. Fuel is not used up and stays.
    EXPECT_THAT(slots(), ElementsAre(none, nitro, fuel));
    EXPECT_EQ(fractionLeft(1), 1);
    EXPECT_EQ(fractionLeft(2), 0.25f);
    EXPECT_TRUE(shows("2499"));
}

TEST_F(PowerUps, EachDealIsOneSaveSoAKillCannotSplitIt) {
    equip(0, longNitro, 0);
    setCoins(6000);
    // Opening renews the long nitro: 6000 - 4500 = 1500, just enough for fuel. The swap then gives
    // 4000 and selling fuel 1500, which makes 5500.
    EXPECT_EQ(savesDuring([this] { openPage(pagePowerUps); }), 1);
    EXPECT_EQ(savesDuring([this] { click(spot::fuel); }), 1);
    click(spot::nitro);
    EXPECT_EQ(savesDuring([this] { click(spot::questionOk); }), 1);
    EXPECT_EQ(savesDuring([this] { click(spot::secondSlot); }), 1);

    killAndLaunch();
    EXPECT_THAT(slots(), ElementsAre(nitro, none, none));
    EXPECT_EQ(coins(), 5500);
}

TEST_F(PowerUps, OneLastsFourRunsAndIsThenRenewedOnlyIfAsked) {
    settings().setBool(stored::tutorialsActive, false);
    for (const bool renews : {false, true}) {
        SCOPED_TRACE(renews ? "renewed" : "not renewed");
        settings().setBool(stored::autoRenewActive, renews);
        openWith(7000);
        click(spot::lightning);

        for (const float left : {1.0f, 0.75f, 0.5f, 0.25f}) {
            ASSERT_THAT(slots(), ElementsAre(lightning, none, none));
            EXPECT_EQ(spritesShowing("percent_powerUpScreen.png").front()->scaleY(), left);
            click(spot::play);
            ASSERT_TRUE(host->until([] { return screenName() == "GameLayer"; }, 20));
            // Holds the car's life at zero until the run is over; cleared afterwards, or the next
            // run would end at once.
            host->beforeFrame = [] { carLife = 0; };
            ASSERT_TRUE(host->until([] { return screenName() == "GameOver"; }, 60));
            host->beforeFrame = {};
            const int banked = coins();
            openPage(pagePowerUps);
            // Runs may earn coins, so the balance is compared with the one after the run; 1000
            // goes just when the last quarter is used up and renewal is on.
            EXPECT_EQ(coins(), left > 0.25f || !renews ? banked : banked - 1000);
        }
        EXPECT_THAT(slots(), ElementsAre(renews ? lightning : none, none, none));
        EXPECT_EQ(fractionLeft(0), renews ? 1 : 0);
    }
}

}  // namespace
