// The ground on screen: a strip of soil, and over it a strip for the road's edge.

#include <cmath>

#include "Classes/core/Art.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

/// The soil ends this many times the eye's distance below the view.
constexpr double kDepthBelowView = 2.25;
/// The road's edge is drawn this much lower than it is stored.
constexpr float kBorderDrop = 3;

bool isOnBottomRow(int vertex) {
    return vertex % 4 >= 2;
}

/// A whole number of repeats to take off the window's texture coordinates, which keeps them small and precise
/// however long the run.
Point textureShift(Point lastTexCoord) {
    return {std::ceil(lastTexCoord.x) + 4, 0};
}

}  // namespace

/// Stretches the soil down to just below the view, and gathers what draw() needs.
void Terrain::refreshDrawArrays() {
    const Point3 eye = parent()->camera().eye;
    const auto bottom = static_cast<float>((eye.y - kDepthBelowView * eye.z) * vertexScale);
    const auto stretchDown = [bottom](int vertex, Point& position, Point& texCoord) {
        if (!isOnBottomRow(vertex)) return;
        position.y = bottom;
        texCoord.y = bottom / textureSize;
    };

    for (int vertex = firstVertex; vertex < lastVertex; ++vertex) {
        const int drawn = vertex - firstVertex;
        stretchDown(vertex, fillVertices[vertex], fillTexCoords[vertex]);
        fillDrawVertices[vertex] = fillVertices[vertex];
        borderDrawVertices[vertex] = borderVertices[vertex] - Point{0, kBorderDrop};
        fillDrawTexCoords[drawn] = fillTexCoords[vertex] - textureShift(fillTexCoords[lastVertex - 1]);
        borderDrawTexCoords[drawn] = borderTexCoords[vertex] - textureShift(borderTexCoords[lastVertex - 1]);
    }
    for (int vertex = 0; vertex < gorgeWallCount; ++vertex) {
        stretchDown(vertex, gorgeFillVertices[vertex], gorgeFillTexCoords[vertex]);
    }
}

void Terrain::draw() {
    drawGorgeWall();

    const std::size_t count = visibleGround().size();
    if (count == 0) return;
    drawStrip(groundTexture, {&fillDrawVertices[firstVertex], count}, fillDrawTexCoords, Repeat::bothWays);
    drawStrip(borderTexture, {&borderDrawVertices[firstVertex], count}, borderDrawTexCoords, Repeat::across);
}

void Terrain::drawGorgeWall() const {
    if (gorgeWallCount == 0) return;
    const std::size_t count = gorgeWallCount - 1;
    drawStrip(previousGroundTexture, {gorgeFillVertices.data(), count}, gorgeFillTexCoords, Repeat::bothWays);
    drawStrip(previousBorderTexture, {gorgeBorderVertices.data(), count}, gorgeBorderTexCoords, Repeat::across);
}

/// A strip whose texture is missing is not drawn.
void Terrain::drawStrip(const Texture* texture, std::span<const Point> positions, std::span<const Point> texCoords,
                        Repeat repeat) const {
    if (texture) drawTexturedStrip(*shader, *texture, positions, texCoords.first(positions.size()), repeat);
}
