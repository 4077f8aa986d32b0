/*
 * Buys packs through the purchase service and checks what reaches the settings, in memory and on
 * the disk. A purchase starts with buy(), gets its outcome from a market, and is credited when the
 * waiting outcomes are delivered on a later call. The service is shared by the whole process, so
 * the fixture takes its handler and controller out again after each test.
 */
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "Classes/core/Boxes.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/spin/KRVAssets.h"
#include "Classes/spin/PurchaseHandlers.h"
#include "desktop/InProcessPlatform.h"
#include "engine/base/Notifications.h"
#include "engine/storage/SettingsFile.h"
#include "tests/support/BareEngineTest.h"

using namespace engine;
using namespace platform;

namespace {

class PurchaseTest : public BareEngineTest {
protected:
    PurchaseTest() {
        startEngine();
        // The handler is in place before the controller is created, so it hears what that creation
        // reports.
        store.addEventHandler(handler);
        store.createStoreController(*KRVAssets::create(), {});
    }

    ~PurchaseTest() override {
        store.removeEventHandler(handler);
        store.destroyStoreController();
    }

    // Runs one purchase from start to delivery. A false result from buy() means that it has
    // started, and the outcome takes effect in update().
    void purchase(std::string_view itemId, PurchaseOutcome outcome = PurchaseOutcome::approve) {
        EXPECT_FALSE(store.buy(itemId));
        EXPECT_TRUE(platformSide.answerPurchase(outcome));
        platformSide.update();
    }

    /// What is on the disk.
    std::int64_t saved(std::string_view key) const {
        // A missing file or key counts as 0, since nothing is written before the first credit.
        if (!std::filesystem::exists(folder / "save/settings.db")) return 0;
        const SettingValues values = readSettingsFile(folder / "save/settings.db");
        return values.contains(key) ? std::get<std::int64_t>(values.find(key)->second) : 0;
    }

    InProcessPlatform platformSide;
    PurchaseService& store = purchaseService();
    Ref<KRVEventHandler> handler = make<KRVEventHandler>();
};

TEST_F(PurchaseTest, EveryPackHasItsPriceAndIsCreditedAndSavedOnce) {
    struct Pack {
        const char* id;
        double price;
        int coins;
        int spins;
    };
    int coins = 0;
    int spins = 0;
    for (const Pack& pack : {Pack{"krvcoins10k", 1.99, 10000, 0},
                             {"krvcoins25k", 2.99, 25000, 0},
                             {"krvcoins60k", 5.99, 60000, 0},
                             {"krvcoins150k", 11.99, 150000, 0},
                             {"krvcoins500k", 19.99, 500000, 0},
                             {"krvspins5", 1.99, 0, 5},
                             {"krvspins17", 5.99, 0, 17},
                             {"krvspins30", 9.99, 0, 30},
                             {"krvspins65", 19.99, 0, 65}}) {
        SCOPED_TRACE(pack.id);
        EXPECT_EQ(std::get<double>(store.priceOf(pack.id)), pack.price);
        purchase(pack.id);
        // Nothing is waiting by now, so a pack credited again here would show in the totals below.
        platformSide.update();
        // The totals run on through the loop, as in 10000 and then 35000, and GoogleTest evaluates
        // the argument once, so the sum grows once a pack.
        EXPECT_EQ(saved(stored::totalCoins), coins += pack.coins);
        EXPECT_EQ(saved(stored::boughtSpins), spins += pack.spins);
    }
}

TEST_F(PurchaseTest, NothingIsCreditedWithoutPayment) {
    purchase("krvcoins10k", PurchaseOutcome::cancel);
    purchase("krvspins5", PurchaseOutcome::fail);
    // Neither an unknown id nor the currency itself can be bought, and buy() then returns an
    // error.
    for (const char* notForSale : {"krvcoins1m", "currency_krv"}) {
        EXPECT_TRUE(store.buy(notForSale));
        EXPECT_TRUE(std::holds_alternative<StoreError>(store.priceOf(notForSale)));
    }
    // The cancelled and the failed purchase are closed and the refused ones never began, so there
    // is none left to approve.
    EXPECT_FALSE(platformSide.answerPurchase(PurchaseOutcome::approve));
    platformSide.update();
    EXPECT_EQ(settings().getInt(stored::totalCoins), 0);
    EXPECT_EQ(settings().getInt(stored::boughtSpins), 0);
}

TEST_F(PurchaseTest, AnOutcomeRepeatedFromAnotherThreadIsCreditedOnceAndOnlyOnDelivery) {
    struct StutteringMarket : Market {
        void startPurchase(PurchaseTicket ticket, const PurchasableItem&) override {
            // The temporary thread is joined at the end of this statement, so the three reports
            // have been made before buy() returns.
            std::jthread([ticket] {
                for (int i = 0; i < 3; ++i) purchaseService().reportOutcome(ticket, PurchaseOutcome::approve);
            });
        }
    } market;
    store.installMarket(&market);
    EXPECT_FALSE(store.buy("krvspins17"));
    // The reports are in but not delivered, so the game's own thread has seen no change yet.
    EXPECT_EQ(settings().getInt(stored::boughtSpins), 0);
    store.deliverOutcomes();
    // 17 and not 51: the first report settles the ticket and the two repeats are dropped.
    EXPECT_EQ(saved(stored::boughtSpins), 17);
}

TEST_F(PurchaseTest, TheCoinsAndTheSpinsStopAtTheLargestInt) {
    for (const auto& [key, pack] :
         {std::pair{stored::totalCoins, "krvcoins500k"}, {stored::boughtSpins, "krvspins65"}}) {
        SCOPED_TRACE(pack);
        // Five below the limit, so the first pack would overflow an int. The second starts at the
        // limit itself and must stay there.
        settings().setInt(key, INT_MAX - 5);
        purchase(pack);
        purchase(pack);
        EXPECT_EQ(saved(key), INT_MAX);
    }
}

TEST_F(PurchaseTest, EachHandlerPostsTheNewBalanceUntilItIsRemoved) {
    // A second handler beside the fixture's, to show that a post is made by each one registered.
    struct PageHandler : LoggingEventHandler {
        PageHandler() : LoggingEventHandler("page") {}
    };
    const auto page = make<PageHandler>();
    std::vector<int> balances;
    notifications().observe(page, "onCurrencyBalanceChanged", [&](Object* balance) {
        balances.push_back(dynamic_cast<BoxedNumber&>(*balance).integerValue());
    });
    store.addEventHandler(page);
    purchase("krvcoins10k");
    store.removeEventHandler(page);
    purchase("krvcoins25k");
    // The observer writes to a local vector, so it has to go before the test ends.
    notifications().stopObserving(page, "onCurrencyBalanceChanged");
    // Two handlers post 10000 each; after one is removed, the second purchase posts 35000 once.
    EXPECT_THAT(balances, testing::ElementsAre(10000, 10000, 35000));
    // Two handlers were listening to the first purchase, yet its coins were added once: 10000 +
    // 25000.
    EXPECT_EQ(saved(stored::totalCoins), 35000);
}

}  // namespace
