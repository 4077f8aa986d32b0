/*
 * Swaps scenes directly, so that a test reaches an empty scene or a run without going through the
 * menus.
 */
#include "tests/support/Shortcuts.h"

#include "Classes/core/Art.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/FullLayer.h"
#include "Classes/run/RunAssetList.h"
#include "engine/scene/Director.h"

using namespace engine;

void leaveScene(TestHost& host) {
    director().replaceScene(make<Scene>());
    host.frame();
}

void jumpIntoRun(TestHost& host) {
    // The old scene goes first; the art that the run needs is then loaded before FullLayer's scene
    // is made.
    leaveScene(host);
    for (const auto& picture : RunAssetList::pictures()) ResourceManager::instance().addImage(picture);
    for (const auto& sheet : RunAssetList::sheets()) ResourceManager::instance().addPList(sheet);
    if (settings().getBool(stored::tutorialsActive)) {
        textures().load(AssetsManager::kTutorialPanel);
        loadSheet(AssetsManager::kTutorialSheet);
    }
    director().replaceScene(FullLayer::scene());
    host.frame();
}
