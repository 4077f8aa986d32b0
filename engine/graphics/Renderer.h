#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Draws through OpenGL ES 2.0. Consecutive quads of one texture are gathered into one draw call.
class Renderer {
public:
    /// The size of the host's surface and the part of it that shows the game, in pixels. The rest stays black.
    void setSurface(Size pixels, const Rect& gameArea);
    const Rect& viewport() const { return area; }
    void setClearColour(float red, float green, float blue);

    void beginFrame(Size designSize);
    /// Wipes the game area with the clear colour.
    void clear();
    /// Hands GL the quads gathered so far.
    void flush();

    /// The map from the coordinates of the node being drawn to the window's points.
    void setTransform(const Transform& toWindow) { current = toWindow; }

    /// Draws the part of a frame that lies within `clip`, in points from the frame's lower-left corner.
    void drawFrame(const Frame& frame, const Rect& clip, Tint tint);
    /// Draws the part `texels` of a texture, in texture coordinates, over `place`.
    void drawTexture(Texture& texture, const Rect& place, const Rect& texels, Tint tint);
    void fill(const Rect& place, Tint tint);
    /// A closed white line through the corners; its width is in pixels.
    void drawOutline(std::span<const Point> corners, float width);

    /// For a node that calls GL itself: flushes, makes the shader current for the node's coordinates, and leaves
    /// the position and texture-coordinate arrays and blending on.
    void beginDirectDrawing(const Shader& shader);
    void countDrawCall() { ++calls; }
    /// Since the frame began.
    int drawCalls() const { return calls; }

private:
    struct Vertex {
        Point position;
        Point texCoord;
        std::array<std::uint8_t, 4> colour;
    };
    using Corners = std::array<Point, 4>;

    void addQuad(Texture& texture, const Rect& place, const Corners& texCoords, Tint tint);
    void submit(unsigned mode);
    Texture& white();

    Size surface;
    Rect area;
    Size design;
    std::array<float, 3> clearColour{};
    Transform projection;
    Transform current;
    std::vector<Vertex> vertices;
    Ref<Texture> batchTexture;
    Ref<Texture> whiteTexture;
    bool batchIsOpaque = true;
    int calls = 0;
};

Renderer& renderer();

}  // namespace engine
