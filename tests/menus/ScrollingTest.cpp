/*
 * Drives the car picker, the shop and the power-up page with simulated fingers and a mouse, then
 * checks where their lists come to rest and what the next tap opens. Touch tests go through drag()
 * and click() of the fixture, while the mouse tests feed Pointers, which turns motions into
 * touches. List positions are read from the parent node of a tile, and the two vertical lists
 * start at y 320. The numbers expected here therefore depend on the order of flings and waits
 * within a test.
 */
#include "Classes/menus/garage/CarItem.h"
#include "Classes/menus/powerups/PowerUpSelectable.h"
#include "Classes/menus/shop/ShopItems.h"
#include "desktop/Pointers.h"
#include "tests/menus/MenuTest.h"

using namespace engine;

namespace {

class Scrolling : public MenuTest {
protected:
    // Enough coins that tapping the dearest tile, at 500000, brings up the offer and not a
    // shortfall.
    Scrolling() { setCoins(1'000'000); }

    /// Where the list of such tiles stands.
    template <class Tile>
    static Point listOf() {
        // Finds some tile of the type and asks its parent, so the page must be open and its tiles
        // must share one parent.
        return findNode<Tile>()->parent()->position();
    }

    // Drags in 4 steps and then waits 2 seconds, so that the glide has died down before a position
    // is compared.
    void fling(Point from, Point to) {
        drag(from, to, 4);
        host->wait(2);
    }
};

TEST_F(Scrolling, TheLastTileOfEachListCanBeFlungToAndTapped) {
    openPage(pageCarPicker);
    // The finger takes the list from 320 to 560, and at 60 points a step the glide would add about
    // 570 more. That passes the end of the list, so it stops at 1050.
    fling({240, 60}, {240, 300});
    EXPECT_EQ(listOf<CarItem>(), (Point{0, 1050}));
    click({400, 105});
    EXPECT_TRUE(shows("f18\nfor 500000 coins"));

    openPage(pageShop);
    // The shop's list is longer: one such fling would end near 1130, short of 1215, so it takes
    // two.
    for (int flings = 0; flings < 2; ++flings) fling({240, 60}, {240, 300});
    EXPECT_EQ(listOf<ShopItem>(), (Point{0, 1215}));
    click({120, 110});
    EXPECT_TRUE(shows("Unlock f18 for 500000\ncoins"));

    openPage(pagePowerUps);
    // This list runs sideways, so its end lies at a negative x, and the fling back must bring it
    // to exactly 0.
    fling({400, 90}, {100, 90});
    EXPECT_EQ(listOf<PowerUpSelectable>(), (Point{-530, 0}));
    click({420, 90});
    EXPECT_TRUE(isEquipped(PowerUpId::coinsX4));
    fling({100, 90}, {400, 90});
    EXPECT_EQ(listOf<PowerUpSelectable>(), (Point{0, 0}));
}

/// A mouse moves a point at a time, many times a frame; the desktop hands that on as touches.
class Mouse {
public:
    explicit Mouse(TestHost& host) : host(host) {}

    void fling(engine::Point from, engine::Point to) {
        constexpr int kMotionsPerFrame = 20;
        // The direction scaled to a length of one point, so from and to must differ or this
        // divides by zero.
        const Point step = (to - from) * (1 / (to - from).length());
        pointers.press(kButton, from);
        host.frame();
        for (int motion = 1; motion <= static_cast<int>((to - from).length()); ++motion) {
            pointers.move(kButton, from + step * static_cast<float>(motion));
            // Motions pile up in Pointers and are handed on once per 20. A fling of 260 points
            // thus takes 13 frames, with a speed of 20 points a frame.
            if (motion % kMotionsPerFrame == 0) {
                pointers.update();
                host.frame();
            }
        }
        pointers.release(kButton);
        host.wait(3);
    }

    void click(engine::Point at) {
        pointers.press(kButton, at);
        host.frame();
        pointers.release(kButton);
        host.wait(0.5);
    }

private:
    static constexpr Pointers::Id kButton{0, 1};

    // Held by reference, so a Mouse must not be used after the host it was made with is gone.
    TestHost& host;
    Pointers pointers;
};

TEST_F(Scrolling, TheLastTileOfEachListCanBeReachedAndTappedWithAMouse) {
    Mouse mouse(*host);
    openPage(pageCarPicker);
    for (int flings = 0; flings < 3; ++flings) mouse.fling({240, 50}, {240, 310});
    EXPECT_EQ(listOf<CarItem>(), (Point{0, 1050}));
    mouse.click({400, 105});
    EXPECT_TRUE(shows("f18\nfor 500000 coins"));

    openPage(pageShop);
    for (int flings = 0; flings < 4; ++flings) mouse.fling({240, 50}, {240, 310});
    EXPECT_EQ(listOf<ShopItem>(), (Point{0, 1215}));
    mouse.click({120, 110});
    EXPECT_TRUE(shows("Unlock f18 for 500000\ncoins"));

    openPage(pagePowerUps);
    for (int flings = 0; flings < 2; ++flings) mouse.fling({460, 90}, {20, 90});
    EXPECT_EQ(listOf<PowerUpSelectable>(), (Point{-530, 0}));
    mouse.click({420, 90});
    EXPECT_TRUE(isEquipped(PowerUpId::coinsX4));
}

TEST_F(Scrolling, ATapOfOneFrameDoesNotFlingTheList) {
    constexpr Point kOnTheHeading{240, 300};
    openPage(pageCarPicker);
    click(kOnTheHeading);
    // 320 is where the list stands when the page opens, so the tap has moved it by nothing.
    EXPECT_EQ(listOf<CarItem>().y, 320);

    openPage(pageShop);
    click(kOnTheHeading);
    EXPECT_EQ(listOf<ShopItem>().y, 320);

    // Nor when the list has glided on since the last touch.
    drag({240, 100}, {240, 140}, 2);
    host->wait(3);
    const Point resting = listOf<ShopItem>();
    // The drag ended at y 140 and this tap lands at 20. A list that measured the tap from the old
    // touch would jump by 120 points.
    click({235, 20});
    EXPECT_EQ(listOf<ShopItem>(), resting);
}

TEST_F(Scrolling, TheGlideStartsAtHalfTheFingersSpeedAndLosesATwentiethAFrame) {
    openPage(pageShop);
    drag({240, 100}, {240, 140}, 2);
    // 40 points in 2 steps are 20 a step. The glide sets out at half of that, 10, and its first
    // frame adds 10 * 0.95 = 9.5 to 320 + 40.
    EXPECT_FLOAT_EQ(listOf<ShopItem>().y, 360 + 9.5f);
    host->wait(4);
    // The shrinking steps add up to 9.5 / (1 - 0.95) = 190 points.
    EXPECT_NEAR(listOf<ShopItem>().y, 360 + 190, 0.1f);
    EXPECT_EQ(screenName(), "Shop");
}

TEST_F(Scrolling, ASlowFingerTapsAndTheFooterNeitherDragsNorTaps) {
    openPage(pageCarPicker);
    // Fast enough to scroll, but it begins in the footer, so the list must stay although the
    // finger leaves the footer on its way.
    drag({330, 5}, {330, 40}, 1);
    EXPECT_EQ(listOf<CarItem>().y, 320);
    click({290, 30});
    EXPECT_EQ(screenName(), "CarPicker");

    // 40 points in 8 steps are 5 a step. That counts as a tap on the car and leaves the list
    // alone, whereas 20 a step scrolls.
    drag({80, 180}, {80, 220}, 8);
    EXPECT_EQ(listOf<CarItem>().y, 320);
    EXPECT_EQ(screenName(), "Confirmation");
}

TEST_F(Scrolling, ADragCutShortByTheBackgroundDoesNotCostTheNextTap) {
    // The finger goes down and moves but is never lifted. A page that went on waiting for its end
    // would swallow the click that follows.
    const auto loseFocusInMidDrag = [this] {
        host->down(0, {240, 120});
        host->move(0, {250, 110});
        host->enterBackground();
        host->enterForeground();
    };
    openPage(pageCarPicker);
    loseFocusInMidDrag();
    click(spot::garageRustbucket);
    EXPECT_EQ(screenName(), "Confirmation");

    openPage(pageShop);
    loseFocusInMidDrag();
    click(spot::addCoins);
    EXPECT_EQ(screenName(), "CoinsPurchase");

    openPage(pagePowerUps);
    loseFocusInMidDrag();
    click(spot::nitro);
    EXPECT_TRUE(isEquipped(PowerUpId::nitro));
}

TEST_F(Scrolling, AfterAnOfferTheGarageDragsButGlidesNoMore) {
    openPage(pageCarPicker);
    click(spot::garageRustbucket);
    click(spot::no);
    fling({240, 100}, {240, 240});
    // The list follows the finger by 140 points, 320 + 140 = 460, and nothing is added after
    // release.
    EXPECT_EQ(listOf<CarItem>().y, 460);

    // The same spot on the window now shows another car, because the list has moved beneath it.
    click(spot::garageRustbucket);
    EXPECT_TRUE(shows("mcscream\nfor 18000 coins"));
}

}  // namespace
