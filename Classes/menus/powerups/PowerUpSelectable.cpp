/*
 * Builds one sale item from a catalogue entry and keeps its touch rectangle in step with its place
 * in the row.
 */
#include "Classes/menus/powerups/PowerUpSelectable.h"

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/menus/common/CoinCounter.h"

using namespace engine;

void PowerUpSelectable::initWithImageName(const PowerUpOffer& entry) {
    init();
    listing = entry;

    background = add(make<Sprite>(listing.withFlames ? "slot_powerup1_withFlames.png" : "slot powerup2.png"), {.z = 1});
    add(make<Sprite>(listing.icon), {.at = Point{0, 5}, .z = 1});
    add(make<Sprite>(kCoinFrame), {.at = Point{-27, -37}, .scale = 0.5f, .z = 2});
    add(make<Label>(intToString(listing.price), font::yellowGradient),
        {.at = Point{5, -37}, .scale = 0.4f * contentScale(), .z = 2});
    if (!listing.badge.empty()) add(make<Sprite>(listing.badge), {.at = Point{0, 45}, .z = 1});
}

// The rectangle takes its size from the background, so initWithImageName has to run first. The
// item is placed through here, never through the layer alone.
void PowerUpSelectable::setPosition(Point position) {
    Layer::setPosition(position);
    rect = Rect::around(position, background->contentSize()).grownBy(2);
}
