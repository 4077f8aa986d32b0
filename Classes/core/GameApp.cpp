/*
 * Brings the game up in a fixed order and holds it still while it is in the background. The
 * purchase handler is made with the app, added to the service in openStore() and taken off again
 * in the destructor, so it lives as long as the service may call it. runPhase() keeps no state of
 * its own: it reads the scene tree and the global run flags each time.
 */
#include "Classes/core/GameApp.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/RunState.h"
#include "Classes/core/StartingScene.h"
#include "Classes/spin/KRVAssets.h"
#include "Classes/spin/PurchaseHandlers.h"
#include "ServiceSettings.h"
#include "engine/Engine.h"
#include "platform/AdService.h"
#include "platform/PurchaseService.h"

using namespace engine;

namespace {

constexpr Size kHdResources{960, 640};
constexpr double kFrameInterval = 1.0 / 60;

void setUpScreen() {
    const Size frame = director().frameSize();
    // Any frame taller than 320 gets HD art: 640 gives a content scale of 640 / 320 = 2, while 320
    // gives 1.
    const bool hd = frame.height > kWindow.height;
    ResourceManager::instance().setIsHd(hd);
    logLine("{} MODE {}, {}", hd ? "HD" : "NON HD", static_cast<int>(frame.width), static_cast<int>(frame.height));

    const Size resources = hd ? kHdResources : kWindow;
    director().setContentScale(resources.height / kWindow.height);
    director().setDesignResolution(kWindow);
    director().setFrameInterval(kFrameInterval);
}

void startAdvertisements() {
    timeSinceAdShown = CACurrentMediaTime();
    platform::AdService& ads = platform::adService();
    ads.setAppId(service::kAdAppId);
    ads.setAppSignature(service::kAdAppSignature);
    ads.startSession();
    ads.cacheInterstitial("default");
}

bool isRunShowing() {
    const Scene* scene = director().runningScene();
    // The empty test must come before front() below, which needs at least one child.
    if (!scene || scene->children().empty() || director().isInTransition()) return false;
    // The game layer is looked for one level down, under the scene's first child.
    return scene->children().front()->childWithTag(ObjectTag::gameLayer) != nullptr;
}

}  // namespace

GameApp::GameApp() : purchaseHandler(make<KRVEventHandler>()) {}

GameApp::~GameApp() {
    platform::purchaseService().removeEventHandler(purchaseHandler);
    platform::purchaseService().destroyStoreController();
}

RunPhase GameApp::runPhase() {
    // The opening and the end are ruled out first, so a pause during either still reports none.
    if (!isRunShowing() || gameEnd || isGameStarting) return RunPhase::none;
    return isPaused ? RunPhase::paused : RunPhase::driving;
}

bool GameApp::startUp() {
    // This goes first because the splash and all later art names depend on the HD flag and the
    // scale set here.
    setUpScreen();
    startAdvertisements();
    openStore();
    director().replaceScene(StartingScene::scene());
    return true;
}

void GameApp::openStore() {
    // The handler is added before the controller is created, so it is in place for events raised
    // during creation.
    platform::purchaseService().addEventHandler(purchaseHandler);
    const Ref<KRVAssets> catalogue = KRVAssets::create();
    const platform::StoreSettings secrets{{platform::kStorageSecretKey, service::kStoreStorageSecret},
                                          {platform::kPublicKeyKey, service::kStorePublicKey},
                                          {platform::kCustomSecretKey, service::kStoreCustomSecret}};
    platform::purchaseService().createStoreController(*catalogue, secrets);
}

void GameApp::enterBackground() {
    logLine("entering the background");
    director().pause();
    director().stopAnimation();
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void GameApp::enterForeground() {
    logLine("entering the foreground");
    // Undoes enterBackground() in reverse: the animation starts before the director resumes.
    director().startAnimation();
    director().resume();
    audio().resumeMusic();
    audio().resumeAllEffects();
}
