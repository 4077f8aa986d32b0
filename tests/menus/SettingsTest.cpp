/*
 * Works the settings page by touch and checks the result in three places: the rendered sound, the
 * stored settings and the pictures shown. Volumes are measured by rendering a stretch of the mix
 * and comparing it with a measurement taken before the sliders moved. Restarts in between show
 * which changes outlive the running game.
 */
#include <cmath>
#include <numeric>

#include "Classes/core/Slider.h"
#include "Classes/core/SoundManager.h"
#include "tests/menus/MenuTest.h"

using namespace engine;

namespace {

constexpr Point kTiltButton{187, 170};
constexpr Point kTouchButton{293, 170};
constexpr Point kTutorialsBox{60, 60};
constexpr Point kRenewalBox{190, 60};
constexpr Point kRemindersBox{330, 60};

class SettingsPage : public MenuTest {
protected:
    // The values are positions in the result of findAll<Slider>(), so their order must match the
    // order in which the page's sliders are found.
    enum SliderIndex { music, effects, tilt };

    SettingsPage() { openPage(pageSettings); }

    static Slider& slider(SliderIndex index) { return *findAll<Slider>().at(index); }

    /// Takes the thumb by the middle of the bar and moves it; the finger stays down.
    void slide(SliderIndex index, float distance) {
        const Point middle = centreInWindow(slider(index));
        host->down(0, middle);
        host->move(0, middle + Point{distance, 0});
    }

    static float loudness() {
        const std::vector<float> mix = audio().render(0.25f);
        // The root of the summed squares, not of their mean. It grows with the length rendered, so
        // results compare only because the length is fixed at a quarter of a second.
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f));
    }
    // Silences the effects first, so that the mix holds the music alone at the volume now set.
    static float musicLoudness() {
        audio().stopAllEffects();
        switchMusic("title.mp3");
        return loudness();
    }
    static float effectLoudness() {
        audio().stopMusic();
        audio().stopAllEffects();
        // This stretch is thrown away, so that what is left of the stopped sounds does not count
        // towards the effect.
        audio().render(0.05f);
        playEffect("purchase");
        return loudness();
    }
};

TEST_F(SettingsPage, EachSliderChangesItsOwnVolumeWhileTheFingerIsDown) {
    const float fullMusic = musicLoudness();
    const float fullEffect = effectLoudness();
    // Both values are divisors below, and near silence would make the ratios meaningless.
    ASSERT_GT(fullMusic, 0.1f);
    ASSERT_GT(fullEffect, 0.1f);

    // Taking the thumb by the middle already sets half the volume. The hundredth of a point merely
    // makes the finger move.
    slide(music, 0.01f);
    EXPECT_NEAR(musicLoudness() / fullMusic, 0.5f, 0.05f);
    EXPECT_NEAR(effectLoudness() / fullEffect, 1, 0.05f);
    host->up(0);

    // 200 points to the left is past the end of the bar, so the value stops at 0.
    slide(effects, -200);
    EXPECT_NEAR(effectLoudness() / fullEffect, 0, 0.01f);
    host->up(0);

    launch();
    openPage(pageMainMenu);
    EXPECT_NEAR(musicLoudness() / fullMusic, 0.5f, 0.05f);
    EXPECT_NEAR(effectLoudness() / fullEffect, 0, 0.01f);
}

TEST_F(SettingsPage, ChangesAreSavedOnLeavingAndShownAfterARestart) {
    slide(tilt, 200);
    host->up(0);
    click(kTiltButton);
    click(kTutorialsBox);
    click(kRemindersBox);
    // Leaving the page comes before the kill, since it is the leaving that has to save the
    // changes.
    host->back();
    killAndLaunch();
    openPage(pageSettings);

    EXPECT_EQ(slider(tilt).getValue(), 1);
    EXPECT_EQ(storedControlMethod(), ControlMethod::tilt);
    EXPECT_TRUE(showsPicture("tilt_selected.png"));
    EXPECT_FALSE(settings().getBool(stored::tutorialsActive));
    EXPECT_FALSE(settings().getBool(stored::localNotificationsActive));
    // Of the three boxes two were switched off, so the one tick left must be the one beside
    // renewal.
    const auto ticks = spritesShowing("check_box_d.png");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_THAT(centreInWindow(*ticks[0]), IsNear(kRenewalBox));

    click(kRenewalBox);
    click(kTutorialsBox);
    EXPECT_FALSE(settings().getBool(stored::autoRenewActive));
    EXPECT_TRUE(settings().getBool(stored::tutorialsActive));
}

TEST_F(SettingsPage, OneSteeringMethodIsChosenAtATime) {
    EXPECT_FALSE(showsPicture("tilt_selected.png") || showsPicture("touch_selected.png"));
    // Forgets the sounds made so far, so that the count at the end covers these three clicks.
    log.clear();
    click(kTiltButton);
    click(kTouchButton);
    click(kTouchButton);

    EXPECT_EQ(storedControlMethod(), ControlMethod::tap);
    EXPECT_TRUE(showsPicture("touch_selected.png"));
    EXPECT_FALSE(showsPicture("tilt_selected.png"));
    // Three clicks but two sounds: the second click on the touch button changes nothing and stays
    // silent.
    EXPECT_EQ(played("CLCIKA"), 2);
}

}  // namespace
