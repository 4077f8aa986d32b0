#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class SliderDelegate {
public:
    virtual ~SliderDelegate() = default;

    /// `value` runs from 0 to 1; `tag` is the slider's node tag.
    virtual void valueChanged(float value, int tag) = 0;
};

/// A bar with a thumb to drag, placed by its lower-left corner. It swallows the touches that begin on the bar.
class Slider : public engine::Layer {
public:
    bool initWithBar(std::string_view barFrame, std::string_view thumbFrame);

    void setDelegate(SliderDelegate* receiver) { delegate = receiver; }
    float getValue() const { return value; }
    /// Clamps to 0..1 and moves the thumb, without telling the delegate.
    void setValue(float newValue);

private:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    engine::Point locationFromTouch(const engine::Touch& touch) const;
    bool isTouchForMe(engine::Point point) const;
    void moveThumb(float x);
    void report();

    float value = 0;
    float minX = 0;
    float maxX = 0;
    SliderDelegate* delegate = nullptr;
    engine::Sprite* bar = nullptr;
    engine::Sprite* thumb = nullptr;
};
