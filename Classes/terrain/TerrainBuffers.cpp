// The vertex buffers: how a piece's picture gets in, and how room is made for it.

#include <algorithm>

#include "Classes/core/Helpers.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

// Turns ground outlines into textured vertices and keeps them in fixed-size buffers.
// segmentVertices makes four vertices from two neighbouring points through groundVertex, and
// appendOutline feeds them to appendVertices, which first lets checkIfVerticesExceedLimit shift
// out what the window has passed. appendGorgeWall writes to the separate gorge arrays instead,
// from gorgeWallCount on. The four main buffers and spawnMarkers share one index, so they must
// shift together.
Terrain::GroundVertex Terrain::groundVertex(Point ground, Row row, float borderLift) {
    const float depth = row == Row::bottom ? 1 : 0;
    constexpr int halfTexture = textureSize / 2;
    // The texture coordinates follow from the position, not from the piece, so the picture runs on
    // across joints. For ground at y 300 the bottom vertex is taken at 300 - 512 = -212.
    const Point fill = setDrawPoint(ground.x, ground.y - textureSize * depth * depthScale) * vertexScale;
    return {
        .fill = fill,
        .fillTexCoord = fill / textureSize,
        .border = setDrawPoint(ground.x, ground.y + borderLift - halfTexture * depth) * vertexScale,
        .borderTexCoord = setDrawPoint(ground.x / textureSizeF, 2 * depth * vertexScale),
    };
}

std::array<Terrain::GroundVertex, Terrain::kSegmentVertices> Terrain::segmentVertices(Point from, Point to,
                                                                                      float borderLift) {
    return {groundVertex(from, Row::top, borderLift), groundVertex(to, Row::top, borderLift),
            groundVertex(from, Row::bottom, borderLift), groundVertex(to, Row::bottom, borderLift)};
}

/// When another segment would not fit, drops what lies behind the window.
void Terrain::checkIfVerticesExceedLimit(int limit) {
    if (vertexCount + kSegmentVertices <= limit) return;

    // Only whole segments go, since a vertex's place in its four says which row it is on.
    const int dropped = (firstVertex - 1) / kSegmentVertices * kSegmentVertices;
    // With firstVertex at 1203, 1202 / 4 * 4 drops 1200 vertices; with firstVertex from 0 to 4
    // nothing can go.
    if (dropped <= 0) return;

    for (Vertices* buffer : {&fillVertices, &fillTexCoords, &borderVertices, &borderTexCoords}) {
        std::shift_left(buffer->begin(), buffer->begin() + vertexCount, dropped);
    }
    const auto markersEnd = spawnMarkers.begin() + vertexCount;
    // appendVertices writes no markers, so the freed tail must be cleared or new ground would
    // inherit old spawn codes.
    std::fill(std::shift_left(spawnMarkers.begin(), markersEnd, dropped), markersEnd, SpawnCode::none);

    vertexCount -= dropped;
    pieceFirstVertex = std::max(pieceFirstVertex - dropped, 0);
    lastVertex = std::max(lastVertex - dropped, 0);
    // The window now begins up to four vertices early, until it is next moved.
    firstVertex = 0;
}

/// Vertices for which no room can be made are left out.
void Terrain::appendVertices(std::span<const GroundVertex> vertices) {
    // This makes room for one segment, so a call should pass at most four vertices.
    checkIfVerticesExceedLimit(kMaxVertices);
    if (vertexCount + std::ssize(vertices) > kMaxVertices) return;

    for (const GroundVertex& vertex : vertices) {
        fillVertices[vertexCount] = vertex.fill;
        fillTexCoords[vertexCount] = vertex.fillTexCoord;
        borderVertices[vertexCount] = vertex.border;
        borderTexCoords[vertexCount] = vertex.borderTexCoord;
        ++vertexCount;
    }
}

// An outline of 3 points gives 8 vertices; one with fewer than two points gives none.
void Terrain::appendOutline(std::span<const Point> outline, float borderLift) {
    for (std::size_t end = 1; end < outline.size(); ++end) {
        appendVertices(segmentVertices(outline[end - 1], outline[end], borderLift));
    }
}

void Terrain::appendGorgeWall(std::span<const Point> outline) {
    for (std::size_t end = 1; end < outline.size(); ++end) {
        checkIfVerticesExceedLimit(kMaxVertices);
        for (const GroundVertex& vertex : segmentVertices(outline[end - 1], outline[end], kBorderLift)) {
            gorgeFillVertices[gorgeWallCount] = vertex.fill;
            gorgeFillTexCoords[gorgeWallCount] = vertex.fillTexCoord;
            gorgeBorderVertices[gorgeWallCount] = vertex.border;
            gorgeBorderTexCoords[gorgeWallCount] = vertex.borderTexCoord;
            ++gorgeWallCount;
        }
    }
}
