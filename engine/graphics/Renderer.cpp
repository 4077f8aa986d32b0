/*
 * Gathers textured quads and draws them through OpenGL ES. Quads go through addQuad(), which moves
 * their corners to window points, drops unseen ones and appends six vertices; submit() sends the
 * batch when the texture changes, when a line or direct drawing follows, or on flush(). As
 * vertices are stored already transformed, setTransform() does not break a batch. beginFrame()
 * must come first, since it sets the projection and GL state, and quads still gathered at the end
 * need a flush().
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

std::array<std::uint8_t, 4> premultiplied(Tint tint) {
    // The product is an int, so it does not overflow: a channel of 200 at opacity 128 gives 25600
    // / 255, or 100.
    const auto dim = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * tint.opacity / 255); };
    return {dim(tint.colour.red), dim(tint.colour.green), dim(tint.colour.blue), tint.opacity};
}

/// Lower left, lower right, upper left, upper right.
std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.top()}, {rect.right(), rect.top()}}};
}

// Tests the bounding box only, so a turned quad near a window corner may be kept though unseen.
// Merely touching an edge counts as outside.
bool isOutside(const std::array<Point, 4>& corners, Size window) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= 0 || left >= window.width || top <= 0 || bottom >= window.height;
}

void withPixels(const Rect& rect, void (*glFunction)(GLint, GLint, GLsizei, GLsizei)) {
    glFunction(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
               static_cast<GLsizei>(rect.height));
}

}  // namespace

void Renderer::setSurface(Size pixels, const Rect& gameArea) {
    surface = pixels;
    area = gameArea;
}

void Renderer::setClearColour(float red, float green, float blue) {
    clearColour = {red, green, blue};
}

void Renderer::beginFrame(Size designSize) {
    design = designSize;
    // Maps 0 to the design size onto GL's -1 to 1: with a width of 800, x = 400 becomes 400 * 2 /
    // 800 - 1 = 0.
    projection = {.a = 2 / design.width, .d = 2 / design.height, .tx = -1, .ty = -1};
    current = {};
    calls = 0;

    // glClear() obeys the scissor but not the viewport. It is off while the borders are blackened,
    // then on to confine clear() to the game area.
    glDisable(GL_SCISSOR_TEST);
    if (area != Rect{0, 0, surface.width, surface.height}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        withPixels(area, glScissor);
    }
    withPixels(area, glViewport);
    // The source factor is one because premultiplied() has already applied the opacity.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    clear();
}

void Renderer::clear() {
    // Keeps the drawing order: quads gathered before the wipe must not appear on top of it.
    flush();
    glClearColor(clearColour[0], clearColour[1], clearColour[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::flush() {
    submit(GL_TRIANGLES);
}

void Renderer::drawFrame(const Frame& frame, const Rect& clip, Tint tint) {
    const Rect& whole = frame.trimmed;
    const float left = std::max(whole.x, clip.x);
    const float bottom = std::max(whole.y, clip.y);
    const Rect shown{left, bottom, std::min(whole.right(), clip.right()) - left,
                     std::min(whole.top(), clip.top()) - bottom};
    // A width or height of zero or less means no overlap. Past this line the frame's own sides are
    // positive too, so the divisions below are sound.
    if (!frame.texture || shown.width <= 0 || shown.height <= 0) return;

    Corners texCoords = cornersOf(shown);
    for (Point& corner : texCoords) {
        const float across = (corner.x - whole.x) / whole.width;
        const float up = (corner.y - whole.y) / whole.height;
        // Texture coordinates run downwards, hence 1 - up. Turned a quarter clockwise, the
        // picture's bottom lies at the left and its left side at the top, so the two fractions
        // swap.
        const Point within = frame.rotated ? Point{up, across} : Point{across, 1 - up};
        corner = {frame.texels.x + within.x * frame.texels.width, frame.texels.y + within.y * frame.texels.height};
    }
    addQuad(*frame.texture, shown, texCoords, tint);
}

void Renderer::drawTexture(Texture& texture, const Rect& place, const Rect& texels, Tint tint) {
    // Starting at the far edge with a negative height gives the lower corners the larger vertical
    // coordinate, which keeps the picture upright.
    addQuad(texture, place, cornersOf({texels.x, texels.top(), texels.width, -texels.height}), tint);
}

void Renderer::fill(const Rect& place, Tint tint) {
    drawTexture(white(), place, {0, 0, 1, 1}, tint);
}

void Renderer::drawOutline(std::span<const Point> corners, float width) {
    flush();
    batchTexture = &white();
    for (const Point corner : corners) vertices.push_back({current.apply(corner), {}, premultiplied({})});
    glLineWidth(width);
    // Submitted at once, because later quads are triangles and cannot share a batch with a line
    // loop.
    submit(GL_LINE_LOOP);
}

void Renderer::beginDirectDrawing(const Shader& shader) {
    flush();
    shader.use(projection * current);
    // Left on, this array would still point into the vertices of the last batch.
    glDisableVertexAttribArray(kColourAttribute);
    glEnable(GL_BLEND);
}

void Renderer::addQuad(Texture& texture, const Rect& place, const Corners& texCoords, Tint tint) {
    Corners corners = cornersOf(place);
    for (Point& corner : corners) corner = current.apply(corner);
    // Comes before the texture comparison so that an unseen quad does not break the batch.
    if (tint.opacity == 0 || isOutside(corners, design)) return;

    if (batchTexture != &texture) {
        flush();
        batchTexture = &texture;
    }
    // One translucent quad turns blending on for the whole batch.
    batchIsOpaque = batchIsOpaque && texture.isOpaque() && tint.opacity == 255;
    const auto colour = premultiplied(tint);
    for (const int index : {0, 1, 2, 2, 1, 3}) vertices.push_back({corners[index], texCoords[index], colour});
}

void Renderer::submit(unsigned mode) {
    if (vertices.empty()) return;
    shaders().find(kShaderTintedTexture)->use(projection);
    batchTexture->bind();
    batchIsOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

    const Vertex& first = vertices.front();
    glEnableVertexAttribArray(kColourAttribute);
    // These are addresses in client memory. glDrawArrays() reads them before it returns, so the
    // vertices may be cleared only after it.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.colour.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    countDrawCall();

    vertices.clear();
    batchTexture = nullptr;
    batchIsOpaque = true;
}

// A white pixel times the tint is the tint, so plain fills share the shader and batching of
// pictures.
Texture& Renderer::white() {
    static constexpr std::array<std::uint8_t, 4> kPixel{255, 255, 255, 255};
    if (!whiteTexture) {
        whiteTexture = make<Texture>(1, 1);
        whiteTexture->setRows(0, kPixel);
    }
    return *whiteTexture;
}

}  // namespace engine
