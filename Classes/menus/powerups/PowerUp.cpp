#include "Classes/menus/powerups/PowerUp.h"

#include <utility>

#include "Classes/core/Art.h"
#include "Classes/menus/common/Interstitial.h"

using namespace engine;

namespace {

Ref<Sprite> makeBadge(PowerUpId id) {
    const std::string_view frameName = badgeOf(id);
    return frameName.empty() ? nullptr : make<Sprite>(frameName);
}

}  // namespace

Ref<PowerUp> PowerUp::copyP(const PowerUp& source) {
    auto copy = make<PowerUp>();
    copy->init();
    copy->setPercentValue(source.fractionLeft);
    copy->setPowerUp(make<Sprite>());
    copy->icon->setFrame(source.icon->frame());
    copy->setExtra(makeBadge(source.occupant));
    return copy;
}

bool PowerUp::init() {
    if (!Layer::init()) return false;
    add(make<Sprite>("glass_powerUpScreen.png"));
    remainingBar = add(make<Sprite>("percent_powerUpScreen.png"), {.at = Point{0, -45}, .anchor = anchor::bottom});
    frame = add(make<Sprite>("cadru_powerUpScreen.png"), {.z = 3});
    setPercentValue(0);
    showInterstitialIfDue();
    return true;
}

void PowerUp::setPosition(Point position) {
    Layer::setPosition(position);
    // It reaches furthest around the corner that has the close button.
    const Rect box = Rect::around(position, frame->contentSize());
    rect = {box.x - 12, box.y - 18, box.width + 32, box.height + 28};
}

void PowerUp::fill(const PowerUpOffer& offer, float fraction) {
    setPowerUp(make<Sprite>(offer.icon));
    setCloseButton(make<Sprite>("close_powerup.png"));
    setIsOccupiedBy(offer.id);
    setType(offer.type);
    setPrice(offer.price);
    setPercentValue(fraction);
    setExtra(makeBadge(offer.id));
}

void PowerUp::clear() {
    for (Sprite** sprite : {&icon, &badge, &closeButton}) {
        if (*sprite) remove(std::exchange(*sprite, nullptr));
    }
    setIsOccupiedBy(PowerUpId::none);
    setType(PowerUpType::none);
    setPrice(0);
    setPercentValue(0);
}

void PowerUp::setPercentValue(float fraction) {
    fractionLeft = fraction;
    remainingBar->setScaleY(fraction);
}

void PowerUp::setPowerUp(const Ref<Sprite>& sprite) {
    icon = add(sprite, {.z = 3});
}

void PowerUp::setCloseButton(const Ref<Sprite>& sprite) {
    closeButton = add(sprite, {.at = Point{40, -40}, .z = 4});
}

void PowerUp::setExtra(const Ref<Sprite>& sprite) {
    if (sprite) badge = add(sprite, {.at = Point{0, 40}, .z = 3});
}
