#include "Classes/menus/garage/CarItem.h"

#include <fmt/core.h>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/showroom/Showroom.h"

using namespace engine;

namespace {

constexpr CarPicture::Stand kStand{
    .body = {0, -5}, .rearWheel = {-20, -25}, .frontWheel = {20, -25}, .bodyScale = 0.95f, .wheelScale = 0.95f};

}  // namespace

void CarItem::initWithCarName(const GarageCar& entry) {
    listing = entry;
    unlocked = isOwned(listing.key, listing.price);
    picture.addTo(*this, listing.key, listing.pose, kStand);
    add(make<Sprite>("car_background.png"));
    addLabels();
    coinIcon = add(make<Sprite>(kCoinFrame), {.at = Point{-57, -51}, .scale = 0.5f, .visible = !unlocked, .z = 11});
}

void CarItem::addLabels() {
    const float lineWidth = 450 / contentScale();
    const int bestDistance = settings().getInt(stored::highDistance(listing.key));

    add(make<Label>(listing.title, font::normalOutline),
        {.at = Point{0, 46}, .scale = 0.32f * contentScale(), .z = 11});
    priceLabel = add(make<Label>(unlocked ? "" : intToString(listing.price), font::yellowGradient, lineWidth),
                     {.at = Point{-46, -52}, .anchor = anchor::left, .scale = 0.35f * contentScale(), .z = 11});
    add(make<Label>(fmt::format("{}M", bestDistance), font::normalOutline, lineWidth),
        {.at = Point{0, -52}, .scale = 0.32f * contentScale(), .visible = unlocked, .z = 11});
}

void CarItem::markBought() {
    unlocked = true;
    coinIcon->setVisible(false);
    priceLabel->setText("UNLOCKED");
}

void CarItem::select() {
    if (!unlocked) return;
    revUp();
    saveChoice();
    playEffect("selectCar");
}

void CarItem::selectJustUnlocked() {
    if (!unlocked) return;
    revUp();
    playEffect("selectCar");
    saveChoice();
}

void CarItem::revUp() {
    selected = true;
    Showroom::of(*this).carPicked();
    picture.revUp([this] { startGame(); });
}

void CarItem::saveChoice() const {
    settings().setString(stored::selectedCar, listing.key);
    settings().flush();
}

void CarItem::startGame() {
    Showroom::of(*this).headForRun();
}
