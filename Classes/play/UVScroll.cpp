/*
 * Draws a textured strip between a fixed horizon and the window's top. init() must run first,
 * because draw() dereferences the shader it finds.
 */
#include "Classes/play/UVScroll.h"

#include <array>

#include "Classes/core/Art.h"

using namespace engine;

namespace {

constexpr float kHorizon = 100;
constexpr float kRepeatsAcross = 8;
constexpr float kSliceHeight = 0.099609375f;

}  // namespace

void UVScroll::init() {
    program = shaders().find(kShaderPositionTexture);
}

void UVScroll::draw(const Size& size, const Texture* texture, float offset) const {
    if (!texture) return;
    const float bottom = offset + kSliceHeight;
    const std::array<Point, 4> positions{
        {{0, kHorizon}, {size.width, kHorizon}, {0, size.height}, {size.width, size.height}}};
    // The lower edge takes the larger v: an offset of 0.5 maps to about 0.6 there. Repeating fills
    // the eight widths.
    const std::array<Point, 4> texCoords{
        {{0, bottom}, {kRepeatsAcross, bottom}, {0, offset}, {kRepeatsAcross, offset}}};
    drawTexturedStrip(*program, *texture, positions, texCoords, Repeat::bothWays);
}
