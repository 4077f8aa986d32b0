/*
 * Puts a launched sitting through one of three trials: one car in four setups, random play in
 * spells, or the same run over and over with a count of what stays alive. The trials prepare the
 * save by writing into the stored settings, then start play by shortcut or by pressing buttons.
 * They come back to the main menu through findTheWayHome, which both setOut and the next repeated
 * run rely on as their starting point. A SoakFailure, whether from here or from the watchdog
 * inside a frame, ends the trial.
 */
#include "tests/soak/Trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/MenuLayer.h"
#include "Classes/menus/powerups/PowerUpCatalogue.h"
#include "Classes/menus/shop/ShopCatalogue.h"
#include "Classes/play/CarCatalogue.h"
#include "Classes/run/LoadingFullLayer.h"
#include "engine/Engine.h"
#include "engine/base/Environment.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/WayHome.h"
#include "tests/support/Inspect.h"

using namespace engine;

namespace {

/// How long the autopilot drives before the car is left to itself.
constexpr std::array kPilotedSeconds{0, 15, 30, 60, 120};
/// Several full tanks.
constexpr double kSecondsToEndAlone = 300;
constexpr double kSecondsToOpen = 15;
constexpr int kNewcomerFrames = 1500;

// The last one is 100 short of the largest int, where even a credit of 101 no longer fits.
constexpr std::array kBalances{0, 499, 3500, 7000, 20'000, 100'000, 2'000'000, std::numeric_limits<int>::max() - 100};

void own(std::string_view itemKey) {
    settings().setBool(stored::isUnlocked(itemKey), true);
}

void fitAccessories(bool fitted) {
    for (const ShopAccessory& entry : shopAccessories()) {
        settings().setBool(stored::isUnlocked(entry.key), fitted);
        settings().setBool(stored::isTurnedOn(entry.key), fitted);
    }
}

void emptySlots() {
    for (const PowerUpSlotKeys& slot : kPowerUpSlots) settings().setInt(slot.id, static_cast<int>(PowerUpId::none));
}

/// Three power-ups of different types, more or less worn. Half of the time one is the revive.
void fillSlots(Dice& dice) {
    std::vector<PowerUpOffer> offers(powerUpCatalogue().begin(), powerUpCatalogue().end());
    for (const PowerUpSlotKeys& slot : kPowerUpSlots) {
        const auto revive = std::ranges::find(offers, PowerUpId::revive, &PowerUpOffer::id);
        // Copied out of the list, since the erase below compares against it while it moves the
        // elements.
        const PowerUpOffer offer = revive != offers.end() && dice.oneIn(5) ? *revive : dice.pick(offers);
        settings().setInt(slot.id, static_cast<int>(offer.id));
        settings().setFloat(slot.fraction, 0.25f * static_cast<float>(dice.between(1, 4)));
        // Dropping the whole type, the chosen offer included, keeps the slots different. The
        // catalogue therefore needs at least as many types as there are slots, or a later pick
        // would face an empty list.
        std::erase_if(offers, [&](const PowerUpOffer& other) { return other.type == offer.type; });
    }
}

/// Makes the save that of someone who has played for a while.
void inventAPast(Dice& dice) {
    settings().setInt(stored::totalCoins, dice.pick(kBalances));
    settings().setInt(stored::boughtSpins, dice.pick(std::array{0, 0, 1, 20}));
    settings().setInt(stored::spinsLeft, dice.oneIn(3) ? 1 : 0);
    settings().setInt(stored::lastDailySpin, calendarTime());
    settings().setBool(stored::tutorialsActive, dice.oneIn(4));
    settings().setInt(stored::controlsShown, dice.between(0, 3));
    for (const CarTuning& car : carCatalogue()) settings().setBool(stored::isUnlocked(car.key), dice.oneIn(3));
    fitAccessories(dice.oneIn(2));
    if (!dice.oneIn(4)) fillSlots(dice);
}

/// Starts a spell of random play from the main menu, and gives its length in frames. Chance alone seldom gets as far
/// as the shop, the power-ups or a run, so most spells start there.
int setOut(Dice& dice) {
    if (!dice.oneIn(4)) inventAPast(dice);
    if (dice.oneIn(6)) {
        director().replaceScene(LoadingFullLayer::scene());
        return dice.between(300, 4000);
    }
    // The power-ups stand twice, which gives them two chances in five.
    const PageId page = dice.pick(std::array{pageMainMenu, pageShop, pageDailySpin, pagePowerUps, pagePowerUps});
    // Taken before callLayer opens the new page, while the front of the list is still the old
    // menu, and removed afterwards so that one screen is left.
    Node* mainMenu = openScreens().front();
    findNode<MenuLayer>()->callLayer(page, page == pageDailySpin ? pageMainMenu : pageCarPicker);
    mainMenu->removeFromParent();
    return dice.between(1, 800);
}

void finishRun(Sitting& sitting, double pilotedSeconds) {
    sitting.autopilot.setMode(Autopilot::Mode::on);
    sitting.host.until([] { return gameEnd && screenName() == "GameOver"; }, pilotedSeconds);
    sitting.autopilot.setMode(Autopilot::Mode::off);
    sitting.awaitScreen("GameOver", kSecondsToEndAlone);
}

void pressFor(Sitting& sitting, std::string_view frame, std::string_view nextScreen) {
    if (!sitting.touch(frame)) throw SoakFailure(fmt::format("{} is not on {}", frame, screenName()));
    sitting.awaitScreen(nextScreen, kSecondsToOpen);
}

// The member initialisers do the counting, so declaring a Census takes the measurement at that
// moment.
struct Census {
    int objects = Object::liveCount();
    int textures = engine::textures().count();

    bool operator==(const Census&) const = default;
};

}  // namespace

void driveCar(Sitting& sitting, std::string_view carKey) {
    own(carKey);
    settings().setString(stored::selectedCar, carKey);
    settings().setBool(stored::tutorialsActive, false);

    for (const ControlMethod method : {ControlMethod::tap, ControlMethod::tilt}) {
        for (const bool equipped : {false, true}) {
            storeControlMethod(method);
            fitAccessories(equipped);
            // The slots have to be emptied as well: the third run, bare by tilt, follows the
            // equipped second one and would otherwise keep its power-ups.
            equipped ? fillSlots(sitting.dice) : emptySlots();
            sitting.jumpIntoRun();
            finishRun(sitting, sitting.dice.pick(kPilotedSeconds));
            fmt::print("  {} by {}, {}: {:.0f} m\n", carKey, method == ControlMethod::tap ? "tap" : "tilt",
                       equipped ? "equipped" : "bare", distance_);
        }
    }
    findTheWayHome(sitting);
}

void playAtRandom(Sitting& sitting, int frameCount) {
    Dice& dice = sitting.dice;
    RandomPlayer player(sitting);
    // The first spell is a newcomer's, from the splash on.
    for (int spell = kNewcomerFrames; frameCount > 0; spell = setOut(dice)) {
        // Frames are charged to both the spell and the total: of 2000, the newcomer takes 1500 and
        // a second spell of 800 is cut off after 500. Those spent on the way home are not charged.
        for (; spell > 0 && frameCount > 0; --spell, --frameCount) player.playFrame();
        // Without this, a finger still down or a spell in the background would carry over into the
        // walk home.
        player.letGo();
        logLine("soak: frame {}: heading home", sitting.frames());
        findTheWayHome(sitting);
    }
}

void repeatRuns(Sitting& sitting, int runs) {
    sitting.awaitScreen("MainMenu", kSecondsToOpen);
    own("rustbucket");
    fitAccessories(true);
    settings().setBool(stored::tutorialsActive, false);
    settings().setBool(stored::notFirstTime, true);
    settings().setInt(stored::controlsShown, 2);

    Census settled;
    for (int run = 1; run <= runs; ++run) {
        fillSlots(sitting.dice);
        pressFor(sitting, "play_nselected", "CarPicker");
        pressFor(sitting, "rustbucket-body", "PowerUpsPage");
        pressFor(sitting, "play_nselected", "GameLayer");
        // Every third run is given up from the pause menu.
        if (run % 3 != 0) finishRun(sitting, sitting.dice.between(0, 40));
        findTheWayHome(sitting);

        // Drawing makes a few things on first use.
        sitting.host.draw();
        const Census now;
        fmt::print("  after run {}: {} objects, {} textures\n", run, now.objects, now.textures);
        // Runs 1 and 2 set the mark and so pass the test below; from run 3 on the counts must
        // equal those after run 2 exactly, and a drop fails as well as a rise.
        if (run <= 2) settled = now;
        if (now != settled) throw SoakFailure("the counts at the main menu differ from those after the second run");
    }
}
