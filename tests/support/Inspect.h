#pragma once

// Looking into the running scene.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Calls `look` on every node of the running scene in drawing order, hidden ones too if asked.
void forEachNode(const std::function<void(engine::Node&)>& look, bool hiddenToo = false);

/// The nodes of a class in the running scene, hidden or not, in drawing order.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    forEachNode(
        [&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        },
        true);
    return found;
}

/// The frontmost one, or null.
template <class T>
T* findNode() {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}

/// The visible sprites whose frame's name begins with the prefix.
std::vector<engine::Sprite*> spritesShowing(std::string_view framePrefix);

/// The middle of a node's content in the window's points, cameras included.
engine::Point centreInWindow(const engine::Node& node);

const std::string& classOf(const engine::Node& node);

/// The classes of all the game's pages, dialogs and overlays.
std::span<const std::string_view> allScreenNames();

/// The pages, dialogs and overlays of the running scene, the frontmost last.
std::vector<engine::Layer*> openScreens();

/// The class of the frontmost page, dialog or overlay; "GameLayer" while driving and "transition" during one.
std::string screenName();

/// The texts of the visible labels, each followed by a vertical bar.
std::string visibleLabels();
