#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

/// Knows which art size is in use and what the current screen has loaded, so that one call frees it all.
class ResourceManager {
public:
    static ResourceManager& instance();

    bool getIsHd() const { return isHd; }
    void setIsHd(bool hd) { isHd = hd; }

    /// Loads and registers a picture; null, with nothing registered, when it cannot be loaded.
    engine::Ref<engine::Texture> addImage(std::string_view file);
    /// Loads and registers a sprite sheet, unless it is registered already.
    void addPList(std::string_view file);
    void removeAll();

private:
    static bool isUnregisteredName(const std::vector<std::string>& list, std::string_view name);
    bool makeImageNameFromPList(std::string_view file);

    bool isHd = false;
    std::vector<std::string> images;
    std::vector<std::string> plists;
    std::string nameBuffer;
};

/// Frees the art and sounds that belong to a run.
class AssetsManager {
public:
    static constexpr std::string_view kTutorialPanel = "panel_tutorial.png";
    static constexpr std::string_view kTutorialSheet = "Tutorials";

    static AssetsManager& sharedAssetsManager();

    void removeTutorialAssets();
    /// Frees everything registered and stops every effect.
    void removeInGameAssets();
};
