/*
 * Turns a drag along a bar into a number from 0 to 1. Touches move the thumb first, and report()
 * then derives the value from the thumb's place and hands it to the delegate. setValue() works the
 * other way, from number to thumb.
 */
#include "Classes/core/Slider.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kAheadOfThePage = -1;

}  // namespace

bool Slider::initWithBar(std::string_view barFrame, std::string_view thumbFrame) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    swallowTouches(kAheadOfThePage);
    value = 0;

    bar = add(make<Sprite>(barFrame));
    setContentSize(bar->contentSize());
    bar->setPosition(contentSize().centre());

    thumb = add(make<Sprite>(thumbFrame));
    minX = thumb->contentSize().width / 2;
    maxX = contentSize().width - minX;
    thumb->setPosition({minX, contentSize().height / 2});
    return true;
}

void Slider::setValue(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    moveThumb(minX + (maxX - minX) * value);
}

bool Slider::touchBegan(const Touch& touch) {
    const Point point = locationFromTouch(touch);
    if (!isTouchForMe(point)) return false;
    // The thumb jumps to the finger at once, but value and the delegate wait for the first move or
    // the release.
    moveThumb(point.x);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    moveThumb(locationFromTouch(touch).x);
    report();
}

void Slider::touchEnded(const Touch&) {
    report();
}

Point Slider::locationFromTouch(const Touch& touch) const {
    const Rect box = boundingBox();
    return touch.location - Point{box.x, box.y};
}

bool Slider::isTouchForMe(Point point) const {
    return bar->boundingBox().contains(point);
}

void Slider::moveThumb(float x) {
    // If maxX is below minX, as without pictures, this order of min and max still gives minX.
    thumb->setPosition({std::max(minX, std::min(x, maxX)), thumb->position().y});
}

void Slider::report() {
    // Without its pictures the thumb has no travel.
    if (maxX <= minX) return;
    // With minX 20 and maxX 220, a thumb at 70 gives 50 / 200 = 0.25.
    value = (thumb->position().x - minX) / (maxX - minX);
    if (delegate) delegate->valueChanged(value, tag());
}
