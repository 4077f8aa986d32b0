/*
 * Runs the menu scene: it swaps pages, picks their music and advances the game clock.
 * initWithMenu() drops the run's assets, applies the stored volumes, loads the shared sheet and
 * opens the first page through callLayer(). Later pages come the same way, when the page on show
 * calls MenuPage::leaveFor(). tick() moves Time_ and the checker's phase, which draw() then uses.
 */
#include "Classes/menus/MenuLayer.h"

#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/core/UVAnimation.h"
#include "Classes/menus/garage/CarPicker.h"
#include "Classes/menus/main/MainMenu.h"
#include "Classes/menus/powerups/PowerUpsPage.h"
#include "Classes/menus/settings/SettingsMenu.h"
#include "Classes/menus/shop/Shop.h"
#include "Classes/spin/CoinsPurchase.h"
#include "Classes/spin/DailySpin.h"
#include "Classes/spin/GetSpinsLayer.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

/// The frames that all pages share; page switches leave them loaded.
constexpr std::string_view kMenuSheet = "menu";
constexpr int kPageZ = 2;

// For the pages that are not told their caller: the main menu, the car picker and the settings.
template <class Page>
Ref<Page> buildPage() {
    auto page = make<Page>();
    page->init();
    return page;
}

/// For a page that goes back to its caller; without one it goes back to the main menu.
template <class Page>
Ref<Page> buildPage(PageId caller) {
    auto page = make<Page>();
    // The caller is pageNone when the scene opens directly on this page, since initWithMenu()
    // passes that.
    page->initBy(caller == pageNone ? pageMainMenu : caller);
    return page;
}

void playZombieVoice() {
    playEffect(randomBelow(2) == 0 ? "8-grandpa_KRUX" : "6-duke-rough_KRUX");
}

}  // namespace

Ref<Scene> MenuLayer::scene(PageId page) {
    const auto layer = make<MenuLayer>();
    layer->initWithMenu(page);
    return sceneWith(layer);
}

MenuLayer::~MenuLayer() {
    dealloc();
}

// Balances the loadSheet() in initWithMenu().
void MenuLayer::dealloc() {
    unloadSheet(kMenuSheet);
}

void MenuLayer::initWithMenu(PageId page) {
    init();
    AssetsManager::sharedAssetsManager().removeInGameAssets();
    // Does nothing if the splash has already written the defaults.
    FirstRunDefaults::writeEssentials();
    firstTimeSpinPlayed = true;
    audio().setMusicVolume(settings().getFloat(stored::musicVolume));
    audio().setEffectsVolume(settings().getFloat(stored::soundVolume));
    // Has to come before callLayer(), because the pages take frames from this sheet.
    loadSheet(kMenuSheet);
    // The destructor leaves these effects loaded, so those of an earlier menu scene may still be
    // there; they are released before they are loaded again.
    MenuEffectSet::unload();
    MenuEffectSet::preload();
    callLayer(page, pageNone);
    schedule(&MenuLayer::tick);
}

void MenuLayer::callLayer(PageId page, PageId caller) {
    // Must stay ahead of addPage(), or it would free the art of the new page. The old page is
    // still a child at this point; leaveFor() removes it after this method returns.
    ResourceManager::instance().removeAll();
    playSoundsFor(page, caller);
    addPage(page, caller);
}

void MenuLayer::playSoundsFor(PageId page, PageId caller) {
    switch (page) {
        case pageMainMenu:
        case pagePowerUps:
            playTitleMusic();
            break;
        case pageCarPicker:
        case pageSettings:
            playTitleMusic();
            // The voice is heard only on the way from the main menu; opening the car picker from
            // elsewhere, or as the first page, clicks.
            if (page == pageCarPicker && caller == pageMainMenu) {
                playZombieVoice();
            } else {
                playClick();
            }
            break;
        case pageShop:
        case pageCoinsPurchase:
        case pageGetSpins:
            playClick();
            playShopMusic();
            break;
        case pageDailySpin:
            // The wheel starts a theme of its own.
            playClick();
            // With both flags down, the next page with music starts its track anew: going back to
            // the main menu plays title.mp3 from the beginning.
            titleMusicOn = shopMusicOn = false;
            break;
        case pageNone:
            break;
    }
}

void MenuLayer::playTitleMusic() {
    // exchange() gives the old flag, so the track starts only if it was not already playing. From
    // the main menu to the settings the music runs on without a break.
    if (!std::exchange(titleMusicOn, true)) switchMusic("title.mp3");
    shopMusicOn = false;
}

void MenuLayer::playShopMusic() {
    if (!std::exchange(shopMusicOn, true)) switchMusic("shoptheme_cragmobile_01.mp3");
    titleMusicOn = false;
}

void MenuLayer::addPage(PageId page, PageId caller) {
    switch (page) {
        case pageMainMenu:
            add(buildPage<MainMenu>());
            break;
        case pageCarPicker:
            add(buildPage<CarPicker>(), {.z = kPageZ});
            break;
        case pageSettings:
            add(buildPage<SettingsMenu>(), {.z = kPageZ});
            break;
        case pageShop:
            add(buildPage<Shop>(caller), {.z = kPageZ});
            break;
        case pageCoinsPurchase:
            add(buildPage<CoinsPurchase>(caller), {.z = kPageZ});
            break;
        case pagePowerUps:
            add(buildPage<PowerUpsPage>(caller), {.z = kPageZ});
            break;
        case pageDailySpin:
            add(buildPage<DailySpin>(caller), {.z = kPageZ});
            break;
        case pageGetSpins:
            add(buildPage<GetSpinsLayer>(caller), {.z = kPageZ});
            break;
        case pageNone:
            break;
    }
}

void MenuLayer::tick(float dt) {
    Time_ += dt;
    checkerPhase = UVAnimation::advance(checkerPhase, dt);
}

void MenuLayer::draw() {
    // With normal art this draws nothing, though tick() still advances the phase.
    UVAnimation::instance().draw(checkerPhase);
}
