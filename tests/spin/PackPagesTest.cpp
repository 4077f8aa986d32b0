/*
 * Tests the pages that sell coin packs and spin packs, with a market that gives its answer when
 * the test asks for it. Holding the answer back lets a test leave the page, open another or turn
 * the wheel between the tap and the payment. What is shown on the page and what is stored in the
 * settings are both checked, in two tests after a relaunch as well.
 */
#include <array>

#include "tests/spin/SpinFixture.h"

using namespace engine;
using namespace testing;
using platform::PurchaseOutcome;

namespace {

// Middles of the tiles, row by row, in the order of the labels. The spin page has four packs and
// uses the first four.
constexpr std::array<Point, 5> kTiles{{{120, 240}, {360, 240}, {120, 160}, {360, 160}, {120, 80}}};

class PackPagesTest : public SpinFixture {
protected:
    void buy(int tile, PurchaseOutcome outcome = PurchaseOutcome::approve) {
        host->tap(kTiles.at(tile));
        // Fails the test when the tap started no purchase, as there is then nothing to answer.
        EXPECT_TRUE(host->answerMarket(outcome));
    }
};

TEST_F(PackPagesTest, EachCoinPackCreditsWhatItsTileSaysOnce) {
    openPage(pageCoinsPurchase);
    EXPECT_EQ(visibleLabels(),
              "BUMPER PACK|$1.99|10,000|MEGA PACK|$2.99|25,000|EXTREME PACK|$5.99|60,000|"
              "ELITE PACK|$11.99|150,000|ULTIMATE PACK|$19.99|500,000|7000|");
    int balance = kStartingCoins;
    for (int tile = 0; const int coins : {10000, 25000, 60000, 150000, 500000}) {
        buy(tile++);
        balance += coins;
        // The balance is the last label: 7000 and the first pack's 10000 make "|17000|".
        EXPECT_THAT(visibleLabels(), EndsWith(fmt::format("|{}|", balance)));
    }
    killAndLaunch();
    EXPECT_EQ(storedInt(stored::totalCoins), balance);
    EXPECT_EQ(storedInt(stored::boughtSpins), 0);
}

TEST_F(PackPagesTest, EachSpinPackCreditsWhatItsTileSaysOnce) {
    openPage(pageGetSpins);
    EXPECT_EQ(visibleLabels(),
              "65 EXTRA SPINS|X65|$19.99|30 EXTRA SPINS|X30|$9.99|17 EXTRA SPINS|X17|$5.99|"
              "5 EXTRA SPINS|X5|$1.99|7000|");
    EXPECT_THAT(spritesShowing("bestValue.png"), SizeIs(1));
    int total = 0;
    for (int tile = 0; const int spins : {65, 30, 17, 5}) {
        buy(tile++);
        EXPECT_EQ(storedInt(stored::boughtSpins), total += spins);
    }
    killAndLaunch();
    EXPECT_EQ(storedInt(stored::boughtSpins), total);
    EXPECT_EQ(storedInt(stored::totalCoins), kStartingCoins);
}

TEST_F(PackPagesTest, NothingIsCreditedForAMissedTileOrAnUnpaidPurchase) {
    for (const PageId page : {pageCoinsPurchase, pageGetSpins}) {
        openPage(page);
        // Between the columns, beside the fifth coin tile and below the last row: no tile on
        // either page.
        for (const Point miss : {Point{235, 240}, Point{360, 80}, Point{120, 20}}) host->tap(miss);
        EXPECT_FALSE(host->answerMarket(PurchaseOutcome::approve));
        buy(0, PurchaseOutcome::cancel);
        buy(1, PurchaseOutcome::fail);
    }
    EXPECT_EQ(storedInt(stored::totalCoins), kStartingCoins);
    EXPECT_EQ(storedInt(stored::boughtSpins), 0);
}

TEST_F(PackPagesTest, APackWithoutAPriceShowsNoneAndCannotBeBought) {
    platform::purchaseService().destroyStoreController();
    openPage(pageCoinsPurchase);
    EXPECT_THAT(visibleLabels(), Not(HasSubstr("$")));
    EXPECT_EQ(logged("CoinsPurchaseItem::init"), 5);
    host->tap(kTiles[0]);
    // The tap does reach the page, as the log shows, yet leaves the market nothing to answer.
    EXPECT_EQ(logged("CoinsPurchase::unlock"), 1);
    EXPECT_FALSE(host->answerMarket(PurchaseOutcome::approve));
}

TEST_F(PackPagesTest, APurchasePaidOnTheOtherPackPageIsCreditedByItsOwnKind) {
    openWheelWith(0, 0);
    press("addCoins.png");
    host->tap(kTiles[0]);
    press("arrow_back_menu.png");
    press("get_spins.png");
    ASSERT_EQ(screenName(), "GetSpinsLayer");
    host->answerMarket(PurchaseOutcome::approve);

    // Tile 3 is the pack of 5 spins here, paid for once the coin page is open.
    host->tap(kTiles[3]);
    host->back();
    press("addCoins.png");
    ASSERT_EQ(screenName(), "CoinsPurchase");
    host->answerMarket(PurchaseOutcome::approve);

    // A handler goes with its page.
    EXPECT_EQ(logged("SpinEventHandler >>> ItemPurchased"), 1);
    EXPECT_EQ(logged("CPEventHandler >>> ItemPurchased"), 1);
    host->back();
    EXPECT_EQ(visibleLabels(), "5|25000|17000|");
}

TEST_F(PackPagesTest, CoinsPaidForOnAnotherPageShowThereAndOutlastItsOwnDeals) {
    struct Visit {
        PageId page;
        std::vector<Point> taps;
        int spent = 0;
    };
    settings().setBool(stored::notFirstTime, true);
    int balance = kStartingCoins;
    for (const Visit& visit :
         {Visit{pagePowerUps, {{50, 90}}, 500}, Visit{pageCarPicker, {{80, 215}, {200, 140}}, 3500}, Visit{pageShop},
          Visit{pageSettings}, Visit{pageDailySpin}, Visit{pageGetSpins}}) {
        SCOPED_TRACE(visit.page);
        openPage(pageCoinsPurchase);
        host->tap(kTiles[0]);
        openPage(visit.page);
        host->answerMarket(PurchaseOutcome::approve);
        balance += 10000;
        // The leading bar lets the balance match as a whole label even when it comes first.
        EXPECT_THAT('|' + visibleLabels(), HasSubstr(fmt::format("|{}|", balance)));

        for (const Point tap : visit.taps) {
            host->tap(tap);
            host->wait(0.5);
        }
        // The stored total has to hold both the payment and the deal: 7000 + 10000 - 500 leaves
        // 16500 after the first visit, and 23000 after the second.
        EXPECT_EQ(storedInt(stored::totalCoins), balance -= visit.spent);
    }
}

TEST_F(PackPagesTest, SpinsPaidForWhileTheWheelTurnsAreNotOverwritten) {
    openWheelWith(0, 1);
    press("get_spins.png");
    host->tap(kTiles[2]);
    host->back();
    flick(20);
    host->answerMarket(PurchaseOutcome::approve);
    EXPECT_THAT(visibleLabels(), StartsWith("18|"));
    waitForPayout();
    // The label above, 18, counts the pack's 17 and one more; the payout must leave the 17 as they
    // are.
    EXPECT_EQ(storedInt(stored::boughtSpins), 17);
}

}  // namespace
