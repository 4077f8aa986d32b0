/*
 * Lets tests ask what is on the screen by walking the running scene's tree. Nodes are visited in
 * drawing order, which gives the lists of sprites and labels their order and makes the last match
 * the frontmost. Screens are recognised by their class names, so a test needs no access to their
 * members.
 */
#include "tests/support/Inspect.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

// The names must equal the classes' full names, including any namespace. A screen left out here is
// missed by openScreens and screenName.
constexpr std::array<std::string_view, 25> kScreens{
    "StartingScene",
    "MainMenu",
    "SettingsMenu",
    "CarPicker",
    "Shop",
    "PowerUpsPage",
    "DailySpin",
    "CoinsPurchase",
    "GetSpinsLayer",
    "Confirmation",
    "ShopConfirmation",
    "NotEnoughCoins",
    "ChooseControls",
    "AreYouSure",
    "ReplacePowerUp",
    "FirstTimePowerUp",
    "FullyPowered",
    "NotEnoughCoinsPowerup",
    "YouWonPanel",
    "NoMoreSpins",
    "LoadingFullLayer",
    "GameLayer",
    "PauseMenu",
    "TutorialPanel",
    "GameOver",
};

void walk(Node& node, const std::function<void(Node&)>& look, bool hiddenToo) {
    // A hidden node hides all that is below it.
    if (!node.isVisible() && !hiddenToo) return;
    const auto& children = node.children();
    auto child = children.begin();
    // Children with a negative z are drawn behind their parent, so they come before it. This
    // relies on children being sorted by z, and `look` must not add or remove any during the walk.
    for (; child != children.end() && (*child)->z() < 0; ++child) walk(**child, look, hiddenToo);
    look(node);
    for (; child != children.end(); ++child) walk(**child, look, hiddenToo);
}

/// Only layers are searched: no screen stands under another kind of node, and a run has hundreds of sprites.
void findScreens(const Node& node, std::vector<Layer*>& found) {
    for (const auto& child : node.children()) {
        auto* layer = child->isVisible() ? dynamic_cast<Layer*>(child.get()) : nullptr;
        if (!layer) continue;
        // A screen is added before the ones inside it, so a panel comes after the page it lies on.
        if (std::ranges::find(kScreens, classOf(*layer)) != kScreens.end()) found.push_back(layer);
        findScreens(*layer, found);
    }
}

}  // namespace

const std::string& classOf(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    // The reference stays good as more classes are added, because an unordered_map does not move
    // its elements. typeid gives the object's actual class, not Node.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // The demangled name is allocated with malloc, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = readable.get();
    }
    return name;
}

void forEachNode(const std::function<void(Node&)>& look, bool hiddenToo) {
    if (Scene* scene = director().runningScene()) walk(*scene, look, hiddenToo);
}

std::vector<Sprite*> spritesShowing(std::string_view framePrefix) {
    std::vector<Sprite*> found;
    forEachNode([&](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Only the start of the name has to match, so "confetti" finds all frames that begin with
        // it.
        if (sprite && sprite->frame()->name.starts_with(framePrefix)) found.push_back(sprite);
    });
    return found;
}

Point centreInWindow(const Node& node) {
    Point point = node.contentSize().centre();
    // Goes up from the node to the scene. At each level the camera's shift is taken off first, in
    // the node's own coordinates, and then the node's transform leads to its parent's.
    for (const Node* inner = &node; inner; inner = inner->parent()) {
        const Point3 camera = inner->camera().centre;
        point = inner->toParent().apply(point - Point{camera.x, camera.y});
    }
    return point;
}

std::span<const std::string_view> allScreenNames() {
    return kScreens;
}

std::vector<Layer*> openScreens() {
    std::vector<Layer*> found;
    if (const Scene* scene = director().runningScene()) findScreens(*scene, found);
    return found;
}

std::string screenName() {
    if (director().isInTransition()) return "transition";
    const auto screens = openScreens();
    // The last screen found is the one in front; without any, the name is empty.
    return screens.empty() ? "" : classOf(*screens.back());
}

std::string visibleLabels() {
    std::string texts;
    forEachNode([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        // The walk has already skipped hidden nodes; this also drops labels that are fully
        // transparent, shrunk to nothing or empty. Only the label's own opacity and scale count,
        // not its parents'.
        if (label && label->opacity() > 0 && label->scale() != 0 && !label->text().empty())
            texts += label->text() + '|';
    });
    return texts;
}
