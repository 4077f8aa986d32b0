/*
 * Builds the shop's tiles and handles a tap on an owned one. build sets up what both kinds share,
 * with ownership deciding whether the price and coin show; each init method then adds its own
 * parts. Selecting a car stores it, revs it up and leads to a run, while selecting an accessory
 * flips its switch and stores the state.
 */
#include "Classes/menus/shop/ShopItems.h"

#include <fmt/core.h>

#include <cctype>

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/common/Widgets.h"
#include "Classes/menus/showroom/Showroom.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr Point kPicturePlace{-73, 2};
constexpr Point kSwitchPlace{95, 0};
constexpr float kTextLeft = -30;
constexpr float kPriceLine = -26;

std::string StringToUpper(std::string_view text) {
    std::string upper;
    // toupper is undefined for a negative char, hence the unsigned letter.
    for (const unsigned char letter : text) upper += static_cast<char>(std::toupper(letter));
    return upper;
}

/// "fluffy_dice" is titled "FLUFFY DICE".
std::string titleFromKey(std::string_view key) {
    std::string title = StringToUpper(key);
    if (const auto underscore = title.find('_'); underscore != std::string::npos) title[underscore] = ' ';
    return title;
}

}  // namespace

void ShopItem::build(ShopItemKind type, std::string_view key, std::string_view title, int price) {
    init();
    SetClassType(type);
    itemKey = key;
    cost = price;
    unlocked = isOwned(key, price);

    add(make<Sprite>("shop_black_gradient.png"));
    titleLabel = add(make<Label>(title, font::greyGradient, 420.f),
                     {.at = Point{kTextLeft, 28}, .anchor = anchor::left, .scale = 0.3f * contentScale(), .z = 11});
    // An owned tile still gets a price label, with empty text, because replacePrice writes into
    // it.
    priceLabel = add(make<Label>(unlocked ? "" : intToString(price), font::yellowGradient, 450.f),
                     {.at = Point{-10, kPriceLine}, .anchor = anchor::left, .scale = 0.35f * contentScale(), .z = 11});
    coinIcon = add(make<Sprite>(kCoinFrame), {.at = Point{-23, -25}, .scale = 0.5f, .visible = !unlocked, .z = 11});
}

// The wrap width is divided by the same art scale that the label is multiplied by, so a width of
// 450 comes out as 450 * 0.25 = 112.5 at each art size.
void ShopItem::addDescription(std::string_view text, float lineWidth) {
    descriptionLabel =
        add(make<Label>(text, font::grey, lineWidth / contentScale()),
            {.at = Point{kTextLeft, 15}, .anchor = anchor::topLeft, .scale = 0.25f * contentScale(), .z = 11});
}

void ShopItem::replacePrice(std::string_view text) {
    unlocked = true;
    coinIcon->setVisible(false);
    priceLabel->setText(text);
}

void ShopItemCar::initWithNameOfAssetC(const ShopCar& car) {
    build(kindCar, car.key, car.title, car.price);
    picture.addTo(*this, car.key, car.pose,
                  {.body = kPicturePlace,
                   .rearWheel = {-88, -15},
                   .frontWheel = {-58, -15},
                   .bodyScale = car.bodyScale,
                   .wheelScale = car.bodyScale * 0.95f});
    addDescription("", 480);
    // An owned car gets the bought look straight away, and its text moves left from -10 to -30,
    // since the coin that stood there is hidden.
    if (isUnlocked()) {
        markBought();
        priceLabel->setPosition({kTextLeft, kPriceLine});
    }
}

void ShopItemCar::select() {
    playClick();
    if (!isUnlocked()) return;
    Showroom::of(*this).carPicked();
    // The run starts from a callback that holds a plain pointer to this tile, so the tile has to
    // live until the callback is made.
    picture.revUp([this] { startGame(); });
    playEffect("selectCar");
    audio().stopMusic();
    settings().setString(stored::selectedCar, key());
}

void ShopItemCar::startGame() {
    Showroom::of(*this).headForRun();
}

void ShopItemSwitch::initWithNameOfAsset(const ShopAccessory& entry) {
    build(kindSwitch, entry.key, titleFromKey(entry.key), entry.price);
    add(make<Sprite>(fmt::format("{}.png", entry.key)), {.at = kPicturePlace + entry.pictureOffset, .z = 10});
    addDescription(StringToUpper(entry.description), 450);
    switchOn = add(make<Sprite>("switch_on.png"), {.at = kSwitchPlace, .z = 20});
    switchOff = add(make<Sprite>("switch_off.png"), {.at = kSwitchPlace, .z = 20});
    // A locked accessory counts as off whatever is stored, so the select that follows a purchase
    // flips it to on.
    turnedOn = isUnlocked() && accessory::isOn(entry.key);
    showSwitch();
}

void ShopItemSwitch::select() {
    if (!isUnlocked()) return;
    run(pulse(1.2f));
    turnedOn = !turnedOn;
    settings().setBool(stored::isTurnedOn(key()), turnedOn);
    showSwitch();
    playClick();
}

void ShopItemSwitch::showSwitch() {
    switchOn->setVisible(turnedOn);
    // A locked tile shows neither picture, because turnedOn is false there too.
    switchOff->setVisible(isUnlocked() && !turnedOn);
}
