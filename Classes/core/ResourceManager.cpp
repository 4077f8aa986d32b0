/*
 * Keeps lists of the pictures and sheets loaded for the current screen, so that removeAll() can
 * free them by name. A sheet enters both lists, since its picture is cached apart from its frames.
 * Art loaded elsewhere is not in the lists and needs its own removal, as the tutorial's does.
 */
#include "Classes/core/ResourceManager.h"

#include <algorithm>

#include "Classes/core/Art.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Frame.h"

using namespace engine;

ResourceManager& ResourceManager::instance() {
    static ResourceManager registry;
    return registry;
}

Ref<Texture> ResourceManager::addImage(std::string_view file) {
    Ref<Texture> texture = textures().load(file);
    // The picture is returned on every call but listed once, so removeAll() removes it once.
    if (texture && isUnregisteredName(images, file)) images.emplace_back(file);
    return texture;
}

void ResourceManager::addPList(std::string_view file) {
    // The second test also fills nameBuffer, which is used below: "menu-hd.plist" leaves
    // "menu-hd.png" there.
    if (!isUnregisteredName(plists, file) || !makeImageNameFromPList(file)) return;
    frames().loadSheet(file);
    images.push_back(nameBuffer);
    plists.emplace_back(file);
}

void ResourceManager::removeAll() {
    for (const std::string& image : images) textures().remove(image);
    for (const std::string& plist : plists) frames().unloadSheet(plist);
    images.clear();
    plists.clear();
}

bool ResourceManager::isUnregisteredName(const std::vector<std::string>& list, std::string_view name) {
    return std::ranges::find(list, name) == list.end();
}

bool ResourceManager::makeImageNameFromPList(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    // Refuses names with no dot or with nothing before it, such as ".plist".
    if (dot == std::string_view::npos || dot == 0) return false;
    nameBuffer = std::string(file.substr(0, dot)) + ".png";
    return true;
}

AssetsManager& AssetsManager::sharedAssetsManager() {
    static AssetsManager manager;
    return manager;
}

void AssetsManager::removeTutorialAssets() {
    textures().remove(kTutorialPanel);
    unloadSheet(kTutorialSheet);
}

void AssetsManager::removeInGameAssets() {
    ResourceManager::instance().removeAll();
    audio().stopAllEffects();
}
