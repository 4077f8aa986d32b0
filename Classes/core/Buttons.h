#pragma once

// Buttons take no touches themselves: their page tests a touch against them and presses them.

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// A button of two pictures, both centred on its position. It also serves as a toggle.
class SpriteWSel : public engine::Layer {
public:
    static engine::Ref<SpriteWSel> spriteWSelected(std::string_view pressedFrame, std::string_view normalFrame);
    static engine::Ref<SpriteWSel> spriteWSelected(std::string_view pressedFrame, std::string_view normalFrame,
                                                   float scale, float duration);

    void initWithSelectedImage(std::string_view pressedFrame, std::string_view normalFrame);
    /// The pictures ease to `scale` over `duration` seconds when the button is selected.
    void initWithSelectedImage(std::string_view pressedFrame, std::string_view normalFrame, float scale,
                               float duration);

    /// Moves the touch rectangle along.
    void setPosition(engine::Point position) override;

    /// Shows the pressed picture and calls the method 0.1 s later. A press while any action runs calls nothing.
    /// The target must outlive the button, as its page does.
    template <class Target, class Method>
    void selectandRunActionWithTarget(Target* target, Method method) {
        press([target, method] { std::invoke(method, target); });
    }
    void press(std::function<void()> callBack);

    void setIsSelected(bool selected);

    /// The pressed picture's unscaled box and a margin, in the parent's coordinates.
    engine::Rect touchRect;
    /// Change it through setIsSelected().
    bool isSelected = false;

private:
    void makevi();
    void showPressed(bool pressed);

    engine::Sprite* pressedSprite = nullptr;
    engine::Sprite* normalSprite = nullptr;
    float normalScale = 1;
    float selectedScale = 1;
    float scaleDuration = 0;
};

/// A button of one picture that wobbles when pressed.
class SpriteWithZoom : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Wobbles for 0.2 s, then calls the method. Nothing happens while any action runs.
    template <class Target, class Method>
    void wobleWithTarget(Target* target, Method method) {
        wobble([target, method] { std::invoke(method, target); });
    }
    void wobble(std::function<void()> callBack);

    /// The unscaled picture around its position, in the parent's coordinates.
    engine::Rect pictureBox() const { return engine::Rect::around(position(), contentSize()); }
};
