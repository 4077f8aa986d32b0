/*
 * Shows presses and selection by swapping or scaling pictures, and delays the caller's function
 * with an action sequence. A running action doubles as the lock against a second press, so no flag
 * is needed. The page has to place a two-picture button through setPosition(), which works out its
 * touch rectangle.
 */
#include "Classes/core/Buttons.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kTouchMargin = 15;
constexpr float kPressSeconds = 0.1f;
constexpr float kWobbleScale = 1.3f;
constexpr float kHalfWobbleSeconds = 0.1f;

}  // namespace

Ref<SpriteWSel> SpriteWSel::spriteWSelected(std::string_view pressedFrame, std::string_view normalFrame) {
    auto button = make<SpriteWSel>();
    button->initWithSelectedImage(pressedFrame, normalFrame);
    return button;
}

Ref<SpriteWSel> SpriteWSel::spriteWSelected(std::string_view pressedFrame, std::string_view normalFrame, float scale,
                                            float duration) {
    auto button = make<SpriteWSel>();
    button->initWithSelectedImage(pressedFrame, normalFrame, scale, duration);
    return button;
}

void SpriteWSel::initWithSelectedImage(std::string_view pressedFrame, std::string_view normalFrame) {
    // Passing normalScale as the selected scale makes the two equal, which is how setIsSelected()
    // knows to swap pictures without easing.
    initWithSelectedImage(pressedFrame, normalFrame, normalScale, 0);
    touchRect = Rect::around({}, pressedSprite->contentSize());
}

void SpriteWSel::initWithSelectedImage(std::string_view pressedFrame, std::string_view normalFrame, float scale,
                                       float duration) {
    setTouchEnabled(true);
    isSelected = false;
    pressedSprite = add(make<Sprite>(pressedFrame), {.visible = false});
    normalScale = pressedSprite->scale();
    selectedScale = scale;
    scaleDuration = duration;
    normalSprite = add(make<Sprite>(normalFrame));
}

void SpriteWSel::setPosition(Point position) {
    Layer::setPosition(position);
    // The size comes from the pressed picture, so the button must be initialised before it is
    // placed.
    touchRect = Rect::around(position, pressedSprite->contentSize()).grownBy(kTouchMargin);
}

void SpriteWSel::press(std::function<void()> callBack) {
    showPressed(true);
    if (isRunningAction()) return;
    // The function runs first and the normal picture returns after it, both once the wait of 0.1 s
    // is over.
    run(act::sequence({act::wait(kPressSeconds), act::call(std::move(callBack)), act::call([this] { makevi(); })}));
}

void SpriteWSel::makevi() {
    showPressed(false);
}

void SpriteWSel::setIsSelected(bool selected) {
    if (selected == isSelected) return;
    isSelected = selected;
    showPressed(selected);
    if (selectedScale == normalScale) return;

    // The picture now shown eases and the hidden one jumps to the same scale, ready for the next
    // change. With scales 1 and 1.2, selecting eases the pressed picture to 1.2 and sets the
    // normal one to 1.2, from where it eases back to 1 later.
    const float scale = selected ? selectedScale : normalScale;
    (selected ? pressedSprite : normalSprite)->run(act::scaleTo(scaleDuration, scale));
    (selected ? normalSprite : pressedSprite)->setScale(scale);
}

void SpriteWSel::showPressed(bool pressed) {
    pressedSprite->setVisible(pressed);
    normalSprite->setVisible(!pressed);
}

void SpriteWithZoom::wobble(std::function<void()> callBack) {
    if (isRunningAction()) return;
    // Grows to 1.3 in 0.1 s and returns to 1, not to whatever scale the sprite had before.
    run(act::sequence({act::scaleTo(kHalfWobbleSeconds, kWobbleScale), act::scaleTo(kHalfWobbleSeconds, 1),
                       act::call(std::move(callBack))}));
}
