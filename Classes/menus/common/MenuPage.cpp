/*
 * Gives the menu pages their common input setup, footer parts and ways to open a dialog or move to
 * another page.
 */
#include "Classes/menus/common/MenuPage.h"

#include "Classes/core/Art.h"
#include "Classes/menus/MenuLayer.h"
#include "Classes/menus/common/Widgets.h"

using namespace engine;

bool MenuPage::init() {
    if (!Layer::init()) return false;
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    return true;
}

void MenuPage::openDialog(const Ref<Layer>& dialog, int z) {
    // Touches stay off until the dialog gives them back in dismiss().
    setTouchEnabled(false);
    add(dialog, {.z = z});
}

void MenuPage::leaveFor(PageId page, PageId caller) {
    // The cast is unchecked, so a page must be a direct child of MenuLayer. Removal comes last
    // because the call needs parent().
    static_cast<MenuLayer*>(parent())->callLayer(page, caller);
    removeFromParent();
}

void MenuPage::addFooterBar(int z) {
    add(make<Sprite>("footer_bar.png"), {.at = Point{kWindow.width / 2, 0}, .anchor = anchor::bottom, .z = z});
}

SpriteWSel* MenuPage::addBackButton(int z) {
    return addButton(*this, {"arrow_back_menu_pressed.png", "arrow_back_menu.png"}, kBackButtonPlace, z);
}

bool isInFooter(Point point) {
    return Rect{0, 0, kWindow.width, 30}.contains(point);
}
