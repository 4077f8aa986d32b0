/*
 * Stores the outcome of a run, builds the results card and takes the player on to a menu page. The
 * balance and the best distance are settled before the nodes are made, because the card shows
 * them. The nodes then wait at their starting places until the presentation moves or fades them
 * in. Touches end that presentation first and reach the buttons afterwards, and the buttons'
 * handlers meet in one function that takes the play scene down.
 */
#include "Classes/run/GameOver.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/core/UVAnimation.h"
#include "Classes/menus/MenuLayer.h"
#include "Classes/play/CarCatalogue.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kSheet = "game_over";
constexpr std::string_view kCoinFrames = "Coin_Spin.swf/";
constexpr float kWearPerRun = 0.25f;
constexpr int kMetresPerBonusCoin = 10;
constexpr float kRowWidth = 300;
constexpr int kFooterCoinTag = 932;

Sprite* addCoin(Node& card, Point at) {
    return card.add(make<Sprite>(numberedName(kCoinFrames, 0)),
                    {.at = at, .anchor = anchor::bottom, .scale = 0.7f, .z = 100});
}

Label* addRowText(Node& card, std::string_view text, std::string_view fontFile, Point at, float scale, int z = 0) {
    return card.add(make<Label>(text, fontFile, kRowWidth),
                    {.at = at, .anchor = anchor::left, .scale = scale * contentScale(), .z = z});
}

/// The two large buttons take a band of the screen each, far wider than their pictures.
Rect bandAround(const Node* button, float left, float width) {
    return {left, button->position().y - 30, width, 60};
}

}  // namespace

GameOver::~GameOver() {
    dealloc();
}

void GameOver::initWithCoins([[maybe_unused]] int coins, int distance) {
    Layer::init();
    clearToBlueWithoutChecker();
    audio().stopAllEffects();
    RunEffectSet::unload();
    MenuEffectSet::preload();
    winSize = director().windowSize();
    loadSheet(kSheet);

    diminishPowerUps();
    setTouchEnabled(true);
    // Must come before the card is built: the footer prints the totalCoins read here, and the
    // result decides whether there is a record stamp.
    const bool newBest = bank(distance);

    addHeading();
    addRows();
    addButtons();
    addFigures(newBest);

    switchMusic("game_lofi.mp3");
    playEffect("Bottle_Smash_-_Heavy_04");
    // Comes last because it sets actions on the nodes made above through their member pointers.
    present();
}

void GameOver::diminishPowerUps() {
    for (const PowerUpSlotKeys& slot : kPowerUpSlots) {
        const float left = settings().getFloat(slot.fraction);
        // A slot at 1 lasts four runs: 0.75, 0.5, 0.25, 0. One that is at zero or below is left as
        // it is.
        settings().setFloat(slot.fraction, left > 0 ? left - kWearPerRun : left);
    }
    settings().flush();
}

bool GameOver::bank(int distance) {
    stored::add(stored::gamesPlayed, 1);
    // Read before the run's coins are added, so the member keeps the old balance and the counters
    // can add to it on screen. With 1000 in store, 50 coins and 237 metres, it stays 1000 while
    // 1073 is stored.
    totalCoins = settings().getInt(stored::totalCoins);
    // Whole tens only: 237 metres give 23 coins.
    bonus = distance / kMetresPerBonusCoin;
    stored::add(stored::totalCoins, saturatingSum(currentCoins, bonus));

    // The record belongs to the selected car, and equalling it does not count as a new one.
    const std::string bestKey = stored::highDistance(selectedCarKey());
    const bool newBest = settings().getInt(bestKey) < distance;
    if (newBest) settings().setInt(bestKey, distance);
    settings().flush();
    return newBest;
}

// Most parts of the card start outside the window; the presentation slides them in.
void GameOver::addHeading() {
    titleSprite = add(make<Sprite>("game_over_title.png"), {.at = Point{240, 465}, .z = 1});
    glassSprite = add(make<Sprite>("glass.png"), {.at = winSize.centre(), .scale = 1.5f});
    tapToSkipLabel =
        add(make<Label>("TAP TO SKIP", font::greyGradient), {.at = Point{240, 105}, .scale = 0.4f * contentScale()});
}

void GameOver::addFooter() {
    footerCoin = addCoin(*this, {230, -52});
    footerCoin->setTag(kFooterCoinTag);
    // The spin has no end, so skipToEnd() must spare this sprite when it stops the other
    // children's actions.
    footerCoin->run(act::forever(numberedAnimation(kCoinFrames, 0, 9, 0.075f)));
    addCoinsButton = add(make<SpriteWithZoom>("addCoins_go.png"), {.at = Point{180, -32}, .z = 10});
    balanceLabel = add(make<Label>(intToString(totalCoins), font::normalOutline),
                       {.at = Point{245, -41}, .anchor = anchor::bottomLeft, .scale = 0.5f * contentScale(), .z = 10});
}

void GameOver::addRows() {
    footerBar = add(make<Sprite>("footer_bar_go.png"), {.at = Point{240, -50}, .anchor = anchor::bottom});
    coinsTitle = addRowText(*this, "COINS", font::yellowGradient, {-160, 175}, 0.5f);
    distanceTitle = addRowText(*this, "DISTANCE", font::yellowGradient, {-240, 235}, 0.6f);
    addFooter();

    coinsIcon = addCoin(*this, {-175, 160});
    bonusCoin = addCoin(*this, {95, 195});
    // The bonus parts already stand where they belong and are merely invisible; presentBonus()
    // fades them in.
    bonusCoin->setOpacity(0);
    const float small = 0.35f * contentScale();
    bonusTitle = add(make<Label>("BONUS", font::normalOutline), {.at = Point{140, 215}, .scale = small, .opacity = 0});
    bonusLabel = add(make<Label>("X", font::normalOutline),
                     {.at = Point{112, 205}, .anchor = anchor::left, .scale = small, .opacity = 0});
}

void GameOver::addButtons() {
    retryButton = add(make<SpriteWithZoom>("button-retry.png"), {.at = Point{-145, 128}});
    carsButton = add(make<SpriteWithZoom>("button-truck.png"), {.at = Point{625, 128}});
    homeButton = add(SpriteWSel::spriteWSelected("home-gameover-selected.png", "home-gameover-nselected.png"),
                     {.at = Point{25, -33}});
    settingsButton =
        add(SpriteWSel::spriteWSelected("cog_selected_go.png", "cog_nselected_go.png"), {.at = Point{75, -33}});
    shopButton = add(SpriteWSel::spriteWSelected("shop_go_selected.png", "shop_go_nselected.png"),
                     {.at = Point{415, -33}, .z = 1});
}

void GameOver::addFigures(bool newBest) {
    // Both figures stay empty until their counters start or the presentation is skipped.
    coinsLabel = addRowText(*this, "", font::normalOutline, {278, 175}, 0.5f, 10);
    distanceLabel = addRowText(*this, "", font::normalOutline, {278, 235}, 0.6f, 10);
    if (!newBest) return;
    recordStamp = add(make<Sprite>("new_record_go_stamp.png"),
                      {.at = Point{500, 205}, .anchor = anchor::bottomLeft, .scale = 1.1f, .opacity = 0, .z = 10});
}

void GameOver::touchesBegan(Touches touches) {
    // The tap that skips is used up by it and presses no button, wherever it lands.
    if (!presentationFinished) return skipToEnd();

    // Just the first finger of the batch is looked at.
    const Point location = touches.front()->location;
    const auto pressIfHit = [&](SpriteWSel* button, void (GameOver::*leave)()) {
        if (button->touchRect.contains(location)) button->selectandRunActionWithTarget(this, leave);
    };
    if (addCoinsButton->pictureBox().contains(location)) addCoinsButton->wobleWithTarget(this, &GameOver::goToCoins);
    pressIfHit(homeButton, &GameOver::exit);
    pressIfHit(shopButton, &GameOver::goToShop);
    pressIfHit(settingsButton, &GameOver::goToSettings);
    // The bands run from 20 to 260 and from 240 to 460, both between y = 98 and 158. Where they
    // overlap, retry wins because it is tested first.
    if (bandAround(retryButton, 20, 240).contains(location)) {
        retryButton->wobleWithTarget(this, &GameOver::retry);
    } else if (bandAround(carsButton, 240, 220).contains(location)) {
        carsButton->wobleWithTarget(this, &GameOver::goToTrucks);
    }
}

void GameOver::goToCoins() {
    leaveFor(pageCoinsPurchase);
}

void GameOver::exit() {
    playClick();
    leaveFor(pageMainMenu);
}

void GameOver::goToShop() {
    leaveFor(pageShop);
}

void GameOver::goToSettings() {
    leaveFor(pageSettings);
}

void GameOver::retry() {
    playEffect("selectCar");
    leaveFor(pagePowerUps);
}

void GameOver::goToTrucks() {
    playEffect("selectCar");
    leaveFor(pageCarPicker);
}

void GameOver::leaveFor(PageId page) {
    // Timers and actions stop before the children go, as the counters write to labels through
    // plain pointers.
    unscheduleAll();
    for (const auto& child : children()) child->stopAllActions();
    stopAllActions();
    removeAllChildren();
    // Fetched while the layer is still attached, which has to be two levels below the scene.
    // Removing the scene's children may destroy this layer, so no member may be used after that.
    Node* playScene = parent()->parent();
    playScene->removeAllChildren();
    director().replaceScene(MenuLayer::scene(page));
}

// Moves the background on. It is scheduled by present(), and again by skipToEnd() after that has
// cleared the timers.
void GameOver::update(float dt) {
    checkerPhase = UVAnimation::advance(checkerPhase, dt);
}

void GameOver::draw() {
    UVAnimation::instance().draw(checkerPhase);
}

// Gives back the sheet that initWithCoins() loaded. The destructor calls it, so the sheet stays
// loaded for the layer's whole life.
void GameOver::dealloc() {
    unloadSheet(kSheet);
}
