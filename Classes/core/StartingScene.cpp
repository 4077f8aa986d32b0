/*
 * Shows the splash and hands over to the main menu. init() loads both pictures, queues the logo's
 * sequence and writes the first-run defaults, and the last step of the sequence calls goToGame().
 */
#include "Classes/core/StartingScene.h"

#include "Classes/core/Art.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/MenuLayer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kLogo = "logo.png";
constexpr float kHoldSeconds = 1;
constexpr float kLogoFadeSeconds = 2;
constexpr float kCrossFadeSeconds = 0.2f;

}  // namespace

Ref<Scene> StartingScene::scene() {
    const auto layer = make<StartingScene>();
    layer->init();
    return sceneWith(layer);
}

// Removes both textures by the names they were loaded under; backgroundName is a member so that
// the choice made in init() is still known here.
StartingScene::~StartingScene() {
    textures().remove(backgroundName);
    textures().remove(artName(kLogo));
}

bool StartingScene::init() {
    Layer::init();
    backgroundName = isHdArt() ? "Default-hd2.png" : "Default.png";
    background = add(make<Sprite>(textures().load(backgroundName)), {.at = kWindow.centre()});
    logo = add(make<Sprite>(textures().load(artName(kLogo))), {.at = kWindow.centre(), .opacity = 0, .z = 1});
    // The menu is called after 1 + 2 + 1 = 4 seconds.
    logo->run(act::sequence({act::wait(kHoldSeconds), act::fadeIn(kLogoFadeSeconds), act::wait(kHoldSeconds),
                             act::call([this] { goToGame(); })}));
    FirstRunDefaults::writeAll();
    return true;
}

void StartingScene::goToGame() {
    director().replaceScene(MenuLayer::scene(pageMainMenu), Transition::crossFade(kCrossFadeSeconds));
}
