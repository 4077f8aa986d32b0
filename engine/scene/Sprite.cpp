/*
 * Draws frames, or parts of them, as nodes of the scene. A sprite takes its content size from the
 * frame it is given, so its anchor and bounding box follow the picture. A progress bar keeps one
 * frame and its full size, and only the area it draws changes with the percentage.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};

Rect wholeOf(const Ref<Texture>& texture) {
    return texture ? Rect{0, 0, texture->size().width, texture->size().height} : Rect{};
}

}  // namespace

Sprite::Sprite() : Sprite(Ref<Texture>()) {}

Sprite::Sprite(std::string_view frameName) {
    setAnchor(kCentre);
    setFrame(frameName);
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(texture, wholeOf(texture)) {}

Sprite::Sprite(const Ref<Texture>& texture, const Rect& area) {
    setAnchor(kCentre);
    // A null texture becomes an empty frame, because setFrame() and draw() both dereference the
    // frame without a test.
    setFrame(texture ? make<Frame>(texture, area) : make<Frame>());
}

void Sprite::setFrame(const Ref<Frame>& frame) {
    picture = frame;
    setContentSize(frame->size);
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(frames().find(frameName));
}

void Sprite::draw() {
    renderer().drawFrame(*picture, picture->trimmed, tint());
}

SpriteBatch::SpriteBatch(std::string_view pictureFile) : sheet(textures().load(pictureFile)) {}

ProgressBar::ProgressBar(std::string_view frameName, Point midpoint, Point changeRate)
    : picture(frames().find(frameName)), origin(midpoint), rate(changeRate) {
    setAnchor(kCentre);
    setContentSize(picture->size);
}

void ProgressBar::setPercentage(float percentage) {
    percent = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw() {
    const Size whole = picture->size;
    const float lacking = 1 - percent / 100;
    // With a 200 by 20 frame, rate (1, 0), midpoint (0, 0.5) and 25 percent, 0.75 is lacking, so
    // the cut is 150 by 0 and the area shown is 50 by 20 at (0, 0).
    const Size cut{whole.width * rate.x * lacking, whole.height * rate.y * lacking};
    const Rect shown{cut.width * origin.x, cut.height * origin.y, whole.width - cut.width, whole.height - cut.height};
    renderer().drawFrame(*picture, shown, tint());
}

}  // namespace engine
