/*
 * Shows a tip and a walking figure over a progress bar while it loads the pictures and sheets of a
 * run, then starts the game. init clears the old resources and builds the screen, and enteredStage
 * collects the lists and takes the first loading step. loadImageFiles then calls itself through a
 * timed action, and each step sends the progress bar further. update only watches that bar: it
 * moves the walker along with it and changes to the game scene when it reaches 100.
 */
#include "Classes/run/LoadingFullLayer.h"

#include <algorithm>
#include <array>

#include "Classes/core/Art.h"
#include "Classes/core/Device.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/FullLayer.h"
#include "Classes/run/RunAssetList.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"

using namespace engine;

namespace {

constexpr std::array kTips{
    "One tank of gas,\nhow far can you get?", "Swipe Up to Jump",         "Watch the gaps\nin bridges",
    "Plow through\nzombies with nitro",       "Swipe down\nto drop fast", "Swipe up off jumps\nfor mega air",
    "Swipe left to right\nto clean screen",   "Swipe down\nto drop fast", "Make perfect landings\nfor a nitro boost",
};

constexpr std::array kModelsWithFewSounds{"GT-I9100", "GT-I9100G", "GT-I9100T", "GT-I9100P"};

constexpr std::string_view kSheet = "loaderAtlas";
constexpr std::string_view kWalkerFrames = "Characters_OldLady_Walk.swf/";
constexpr float kWalkerFrameSeconds = 0.075f;
constexpr float kWalkerLead = 50;
constexpr float kBarScale = 2;
constexpr float kStepSeconds = 0.3f;
constexpr float kFadeSeconds = 2;

float walkerClock = 0;

// False when the device gives no model name; otherwise the name must match an entry exactly. init
// keeps the answer in isI9100, which among other things silences the scream of the HUD's
// jump-scare.
bool deviceHoldsFewSounds() {
    const auto model = getDeviceModel();
    if (!model) return false;
    logLine("Device Model: {}", *model);
    if (std::ranges::find(kModelsWithFewSounds, *model) == kModelsWithFewSounds.end()) return false;
    logLine("Device Model: i9100 model\nSwitch to OpenSLES");
    return true;
}

// As long as the stored flag is unset, the first tip is shown whatever was drawn, and the flag is
// set. Later calls use the draw.
const char* chooseTip() {
    const int drawn = randomBelow(kTips.size());
    if (settings().getBool(stored::speech)) return kTips[drawn];
    settings().setBool(stored::speech, true);
    return kTips.front();
}

}  // namespace

Ref<Scene> LoadingFullLayer::scene() {
    const auto layer = make<LoadingFullLayer>();
    layer->init();
    return sceneWith(layer);
}

LoadingFullLayer::~LoadingFullLayer() {
    dealloc();
}

bool LoadingFullLayer::init() {
    Layer::init();
    if (!isHdArt()) renderer().setClearColour(0, 0, 0);
    isI9100 = deviceHoldsFewSounds();
    // Comes before loadSheet, so that the loader's own sheet is loaded after the clearing and not
    // before it.
    ResourceManager::instance().removeAll();
    winSize = director().windowSize();
    loadSheet(kSheet);

    // addWalker reads the bar's position and size, so the bar has to be made first.
    addProgressBar();
    addTip();
    addWalker();
    preloadEffectSounds();
    schedule(&LoadingFullLayer::update);
    return true;
}

void LoadingFullLayer::addProgressBar() {
    const Point place{winSize.width / 2, 50};
    add(make<Sprite>("loader-bar-bg.png"), {.at = place, .scale = kBarScale});
    progressBar =
        add(make<ProgressBar>("loader-bar.png", Point{0, 0}, Point{1, 0}), {.at = place, .scale = kBarScale, .z = 1});
}

void LoadingFullLayer::addTip() {
    const Point place{winSize.width / 2, winSize.height - winSize.height / 4 - 20};
    add(make<Sprite>("speechBubble.png"), {.at = place});
    // The wrapping width is divided by the content scale and the label multiplied by it, so lines
    // break at 400 * 0.4 = 160 points with any art.
    add(make<Label>(chooseTip(), font::normalOutline, 400 / contentScale(), Align::centre),
        {.at = place, .scale = 0.4f * contentScale(), .z = 11});
}

void LoadingFullLayer::addWalker() {
    // The bar is centred and drawn at twice its size, so its unscaled width is half its length on
    // screen. This and update hold only while kBarScale is 2.
    const float barStart = progressBar->position().x - progressBar->contentSize().width;
    walker = add(make<Sprite>(numberedName(kWalkerFrames, 0)), {.at = Point{barStart, 83}});
    walker->run(act::forever(numberedAnimation(kWalkerFrames, 0, 19, kWalkerFrameSeconds)));
}

// Stops the effects and unloads the menu's set before the run's set is loaded, so the two aren't
// asked for together.
void LoadingFullLayer::preloadEffectSounds() {
    audio().stopAllEffects();
    MenuEffectSet::unload();
    RunEffectSet::preload();
    logLine("Sounds preloaded");
}

// The tutorial's picture and sheet are loaded here in one go and don't count as steps. The longer
// of the two lists sets the number of steps.
void LoadingFullLayer::enteredStage() {
    Layer::enteredStage();
    imageList = RunAssetList::pictures();
    sheetList = RunAssetList::sheets();
    if (settings().getBool(stored::tutorialsActive)) {
        textures().load(AssetsManager::kTutorialPanel);
        loadSheet(AssetsManager::kTutorialSheet);
    }
    loadStep = 0;
    loadSteps = static_cast<int>(std::max(imageList.size(), sheetList.size()));
    loadImageFiles();
}

// Each step takes one picture and one sheet, and the shorter list simply runs out. Ten pictures
// and four sheets make ten steps, with the sheets done after the fourth and the bar sent to 30
// after the third.
void LoadingFullLayer::loadImageFiles() {
    if (loadStep < std::ssize(imageList)) {
        logLine("filesToLoad: {}", imageList[loadStep]);
        ResourceManager::instance().addImage(imageList[loadStep]);
        logLine("LOADED");
    }
    if (loadStep < std::ssize(sheetList)) {
        logLine("fileToplistLoad: {}", sheetList[loadStep]);
        ResourceManager::instance().addPList(sheetList[loadStep]);
        logLine("LOADED");
    }

    ++loadStep;
    // The pause lets frames be drawn between the loads, and it is as long as the bar's movement,
    // so the bar reaches one mark as the next step begins.
    if (loadStep < loadSteps) run(act::sequence({act::wait(kStepSeconds), act::call([this] { loadImageFiles(); })}));
    progressBar->run(
        act::progressTo(kStepSeconds, 100.0f / static_cast<float>(loadSteps) * static_cast<float>(loadStep)));
}

void LoadingFullLayer::update(float dt) {
    walkerClock += dt;
    if (walkerClock > kWalkerFrameSeconds) {
        const float halfLength = progressBar->contentSize().width;
        // Dividing by 50 spreads 100 percent over two half lengths. With the centre at 240 and a
        // half length of 100, the edge is at 140 for 0 percent, 240 for 50 and 340 for 100.
        const float filledEdge = progressBar->position().x - halfLength + halfLength * progressBar->percentage() / 50;
        walker->setPosition({filledEdge + kWalkerLead, walker->position().y});
    }
    // Waits for the bar and not for loadStep, so the last movement of 0.3 seconds is still seen.
    if (progressBar->percentage() >= 100) tryStartGame();
}

// Once the layer has left its parent, nothing here touches its members. The game scene must be
// pushed before the covered scenes are dropped, as only then is the loading scene a covered one.
void LoadingFullLayer::tryStartGame() {
    removeFromParent();
    director().pushScene(FullLayer::scene(), Transition::fade(kFadeSeconds));
    // Nothing ever comes back to the emptied loading scene.
    director().dropCoveredScenes();
}

// Gives back the sheet that init loaded; the run's pictures and sheets stay loaded for the game.
void LoadingFullLayer::dealloc() {
    logLine("Beginning dealloc loading layer");
    unloadSheet(kSheet);
    logLine("Deallocing loading layer");
}
