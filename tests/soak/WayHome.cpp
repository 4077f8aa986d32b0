/*
 * Walks back to the main menu by touching, on whatever screen is in front, the button listed for
 * it in kWaysOut, or the back arrow when it has no entry. From there it opens another screen and
 * walks back once more, so that the main menu's own button is tried too. A screen that stays or a
 * walk that goes on too long throws SoakFailure.
 */
#include "tests/soak/WayHome.h"

#include <algorithm>
#include <array>

#include "tests/support/Inspect.h"

namespace {

/// The wheel's longest coast and the jackpot's show, with time to spare.
constexpr double kSecondsToLeave = 20;
constexpr double kSecondsBetweenTouches = 0.3;
constexpr int kMostScreensOnTheWay = 12;

struct WayOut {
    std::string_view screen;
    std::string_view frame;
};

/// Every other page has a back arrow. The splash and the loading screen go by themselves.
constexpr auto kWaysOut = std::to_array<WayOut>({
    {"Confirmation", "no.png"},
    {"ShopConfirmation", "no.png"},
    {"NotEnoughCoins", "cancel.png"},
    {"ChooseControls", "touch.png"},
    {"AreYouSure", "cancel_pu.png"},
    {"ReplacePowerUp", "cancel.png"},
    {"FirstTimePowerUp", "ok_pu.png"},
    {"FullyPowered", "ok_pu.png"},
    {"NotEnoughCoinsPowerup", "cancel.png"},
    {"YouWonPanel", "ok_win.png"},
    {"NoMoreSpins", "ok.png"},
    {"GameLayer", "pause.png"},
    {"TutorialPanel", "tutorial_"},
    {"PauseMenu", "quit_pause.png"},
    {"GameOver", "home-gameover"},
    {"MainMenu", "cog_"},
});

void leave(Sitting& sitting, const std::string& screen) {
    const auto* way = std::ranges::find(kWaysOut, screen, &WayOut::screen);
    const auto hasLeft = [&] { return screenName() != screen; };
    for (int touches = 0; touches * kSecondsBetweenTouches < kSecondsToLeave; ++touches) {
        // The result is not looked at, since the button may not be showing yet; the touch is
        // repeated instead, up to 67 times (66 * 0.3 = 19.8, still under 20).
        sitting.touch(way == kWaysOut.end() ? "arrow_back" : way->frame);
        if (sitting.host.until(hasLeft, kSecondsBetweenTouches)) return;
    }
    throw SoakFailure(screen + " cannot be left");
}

void reachMainMenu(Sitting& sitting) {
    for (int left = 0; screenName() != "MainMenu"; ++left) {
        if (left == kMostScreensOnTheWay) throw SoakFailure("the way back goes round in circles at " + screenName());
        leave(sitting, screenName());
    }
}

}  // namespace

void findTheWayHome(Sitting& sitting) {
    reachMainMenu(sitting);
    leave(sitting, "MainMenu");
    reachMainMenu(sitting);
}
