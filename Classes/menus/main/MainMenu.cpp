#include "Classes/menus/main/MainMenu.h"

#include <array>

#include "Classes/core/Art.h"
#include "Classes/core/Device.h"
#include "Classes/core/RunState.h"
#include "Classes/menus/common/Interstitial.h"
#include "Classes/menus/common/Widgets.h"
#include "engine/graphics/Renderer.h"

using namespace engine;

namespace {

/// The prize button keeps changing its size, so a fixed area takes its touches.
constexpr Rect kPrizeArea{180, 0, 120, 60};

}  // namespace

MainMenu::~MainMenu() {
    dealloc();
}

void MainMenu::dealloc() {
    textures().logContents();
}

bool MainMenu::init() {
    if (!MenuPage::init()) return false;
    clearToBlueWithoutChecker();
    textures().logContents();
    tutorial = false;
    registerSheet("mainMenu");

    addFooterBar(5);
    add(make<Sprite>("dreadhauler_bk.png"), {.at = Point{240, 0}, .anchor = anchor::bottom});
    optionsButton = addButton(*this, {"cog_selected.png", "cog_nselected.png"}, {20, 17}, 6);
    playButton = addButton(*this, {"play_selected.png", "play_nselected.png"}, {430, 16}, 6);
    add(make<SpriteWithZoom>("dailyPrises_main.png"), {.at = Point{240, 23}, .z = 6})
        ->run(act::forever(pulse(0.8f, 0.75f)));

    showInterstitialIfDue();
    return true;
}

void MainMenu::touchesBegan(Touches touches) {
    const Point point = touches.front()->location;
    if (playButton->touchRect.contains(point)) {
        playButton->selectandRunActionWithTarget(this, &MainMenu::goToCars);
    } else if (optionsButton->touchRect.contains(point)) {
        optionsButton->selectandRunActionWithTarget(this, &MainMenu::goToOptions);
    } else if (kPrizeArea.contains(point)) {
        goToSpins();
    }
}

void MainMenu::backKeyPressed() {
    showExitMessageBox();
}

void MainMenu::draw() {
    constexpr std::array<Point, 4> corners{{{kPrizeArea.x, kPrizeArea.y},
                                            {kPrizeArea.right(), kPrizeArea.y},
                                            {kPrizeArea.right(), kPrizeArea.top()},
                                            {kPrizeArea.x, kPrizeArea.top()}}};
    renderer().drawOutline(corners, 2);
}
