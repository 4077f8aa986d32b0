/*
 * Tests the buttons, slider and offset sprites on a page that handles touches the way a menu does.
 * The page passes a touch to whichever widget it hits, and the widget calls back once its
 * animation is done. The slider takes its touches itself and reports to the page as its delegate.
 * Counters on the page record what arrived, and the tests move time on frame by frame to see when.
 */
#include "Classes/core/Buttons.h"
#include "Classes/core/OffsetNodes.h"
#include "Classes/core/Slider.h"
#include "tests/engine/SampleData.h"

using namespace engine;

namespace {

/// A page as the menus build them: it takes the touches and presses its widgets.
struct Page : Layer, SliderDelegate {
    Page() {
        setTouchEnabled(true);
        button = add(SpriteWSel::spriteWSelected("trimmed", "green"), {.at = Point{240, 160}});
        // Starts at 0.8 so that a wobble returning to the initial scale could be told from one
        // that ends at full size.
        wobbler = add(make<SpriteWithZoom>("red"), {.at = Point{400, 160}, .scale = 0.8f});
        slider = add(make<Slider>(), {.at = Point{100, 20}, .tag = 3});
        slider->initWithBar("trimmed", "red");
        slider->setDelegate(this);
    }

    void touchesBegan(Touches touches) override {
        // Counts the touches that got as far as the page; one swallowed by the slider leaves it
        // unchanged.
        ++touchesSeen;
        const Point location = touches.front()->location;
        if (button->touchRect.contains(location)) button->selectandRunActionWithTarget(this, &Page::pressed);
        if (wobbler->pictureBox().contains(location)) wobbler->wobleWithTarget(this, &Page::pressed);
    }
    void pressed() { ++presses; }
    void valueChanged(float value, int tag) override { reports.emplace_back(value, tag); }

    SpriteWSel* button;
    SpriteWithZoom* wobbler;
    Slider* slider;
    int touchesSeen = 0;
    int presses = 0;
    std::vector<std::pair<float, int>> reports;
};

class Widgets : public SampleDataTest {
protected:
    // The sheet must be loaded first, since the page builds its widgets from frame names in it.
    void SetUp() override { page = startWithSheet().add(make<Page>()); }

    Page* page = nullptr;
};

TEST_F(Widgets, ADoubleTapPressesAButtonOnceATenthOfASecondAfterTheFirst) {
    // The rectangle is centred on the button: 195 + 45 is 240 and 125 + 35 is 160. The first tap
    // lands just inside its lower left corner.
    EXPECT_EQ(page->button->touchRect, (Rect{195, 125, 90, 70}));
    host->tap({196, 126});
    host->tap({240, 160});
    host->frame();
    EXPECT_EQ(page->presses, 0);
    EXPECT_TRUE(spritesShowing("green").empty());

    host->frame();
    // The second tap neither pressed again nor put off the first press.
    EXPECT_EQ(page->presses, 1);
    host->wait(1);
    EXPECT_EQ(page->presses, 1);
    EXPECT_EQ(spritesShowing("green").size(), 1u);
}

TEST_F(Widgets, ADoubleTapWobblesOnceAndEndsAtFullSize) {
    host->tap({400, 160});
    // Short enough for the second tap to land in the middle of the wobble.
    host->wait(0.1);
    host->tap({400, 160});
    EXPECT_EQ(page->presses, 0);
    host->wait(1);
    EXPECT_EQ(page->presses, 1);
    EXPECT_EQ(page->wobbler->scale(), 1);
}

TEST_F(Widgets, ASelectedButtonShowsItsPressedPictureAndEasesToItsScale) {
    SpriteWSel* toggle = page->add(SpriteWSel::spriteWSelected("rotated", "green", 2, 0.5f));
    toggle->setIsSelected(true);
    host->wait(0.25);
    // After 0.25 of the 0.5 seconds the scale is halfway from 1 to 2.
    EXPECT_NEAR(spritesShowing("rotated").at(0)->scale(), 1.5f, 0.01f);
    toggle->setIsSelected(false);
    EXPECT_TRUE(spritesShowing("rotated").empty());
}

TEST_F(Widgets, TheSliderSwallowsTouchesThatBeginOnItsBar) {
    using Reports = std::vector<std::pair<float, int>>;
    host->down(0, {130, 30});
    EXPECT_EQ(page->reports, Reports{});
    host->up(0);
    drag({120, 30}, {400, 200}, 1);
    drag({120, 30}, {0, 0}, 1);
    // Pressing alone reports nothing; the 0.5 comes when the finger lifts. Each drag then adds two
    // reports, held at 1 and 0 although the finger goes far beyond the bar and leaves its height.
    EXPECT_EQ(page->reports, (Reports{{0.5f, 3}, {1, 3}, {1, 3}, {0, 3}, {0, 3}}));
    EXPECT_EQ(page->touchesSeen, 0);

    page->reports.clear();
    // This touch begins left of the bar, so sliding onto it does not take hold, and the page
    // receives it instead.
    drag({90, 30}, {130, 30}, 2);
    // A value set by code is capped at 1 and is not reported to the delegate.
    page->slider->setValue(1.7f);
    EXPECT_EQ(page->slider->getValue(), 1);
    EXPECT_EQ(page->reports, Reports{});
    EXPECT_EQ(page->touchesSeen, 1);
}

TEST_F(Widgets, PickupOffsetsAddUp) {
    auto* icon = page->add(make<SpriteWithOffset>("red"), {.at = Point{100, 50}});
    for (const float offset : {0.2f, 0.4f, 0.6f}) icon->setOffsetForPickup(offset);
    // The position gathers all three: 50 + 0.2 + 0.4 + 0.6 is 51.2. The getter returns just the
    // last one.
    EXPECT_THAT(icon->position(), IsNear({100, 51.2f}));
    EXPECT_EQ(icon->getOffsetForPickup(), 0.6f);
}

}  // namespace
