#pragma once

#include <string_view>

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one frame and is as large as it. Its anchor starts at the centre.
class Sprite : public Node {
public:
    /// Shows nothing and has no size.
    Sprite();
    /// From a frame of a loaded sheet.
    explicit Sprite(std::string_view frameName);
    /// The whole texture; null gives an empty sprite.
    explicit Sprite(const Ref<Texture>& texture);
    /// A part of the texture, in points from its top-left corner.
    Sprite(const Ref<Texture>& texture, const Rect& area);

    /// Never null.
    const Ref<Frame>& frame() const { return picture; }
    void setFrame(const Ref<Frame>& frame);
    void setFrame(std::string_view frameName);

protected:
    void draw() override;

private:
    Ref<Frame> picture;
};

/// A parent for the sprites of one sheet, which together cost one draw call.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view pictureFile);

    /// Null when the picture could not be loaded.
    const Ref<Texture>& texture() const { return sheet; }

private:
    Ref<Texture> sheet;
};

/// Shows a part of a frame, which grows out from the midpoint with the percentage. Its anchor starts at the centre.
class ProgressBar : public Node {
public:
    /// `midpoint` is a fraction of the frame; `changeRate` is 1 on an axis that grows and 0 on one that stays whole.
    ProgressBar(std::string_view frameName, Point midpoint, Point changeRate);

    float percentage() const { return percent; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

protected:
    void draw() override;

private:
    Ref<Frame> picture;
    Point origin;
    Point rate;
    float percent = 0;
};

}  // namespace engine
