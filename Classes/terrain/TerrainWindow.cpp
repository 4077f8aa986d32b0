// The window that follows the camera over the ground.

#include <algorithm>

#include "Classes/core/RunState.h"
#include "Classes/terrain/Terrain.h"

using namespace engine;

namespace {

// The window's reach from the camera.
constexpr float kReachBehind = 1440;
constexpr float kReachAhead = 2300;
/// More ground is laid when the window comes this near to its end.
constexpr float kEndMargin = 100;

// How far behind the window things are given up.
constexpr float kObjectsBehind = 200;
constexpr float kBridgeSpritesBehind = 4000;
constexpr int kBridgeSpritesLookedAt = 3;

constexpr float kCoinsBehindCar = 400;

}  // namespace

void Terrain::calculateTerrainDraw() {
    const float trailingEdge = fillVertices[std::min(firstVertex, vertexCount - 1)].x / vertexScale;

    checkIfShouldTransition();
    releaseObjectsBehind(trailingEdge);
    removeBridgeSpriteBehind(trailingEdge);
    recycleCoinsBehindCar();
    moveWindow();
    if (windowNearsTheEnd()) generateTerrain();
    refreshDrawArrays();
    finishTransitionIfCrossing();
}

std::span<const Point> Terrain::visibleGround() const {
    return std::span(fillVertices).subspan(firstVertex, std::max(lastVertex - firstVertex, 0));
}

/// Frees the pick-ups and at most one mine. They stay where they are until they are placed again.
void Terrain::releaseObjectsBehind(float trailingEdge) {
    const auto isBehind = [&](const RoadObject& object) {
        return object.getPosition().x / scale < trailingEdge - kObjectsBehind;
    };
    if (isBehind(*zapper)) zapper->setIsBusy(false);
    if (isBehind(*fuelCan)) fuelCan->setIsBusy(false);

    const auto mine = std::ranges::find_if(
        activeDynamites, [&](const Dynamite* placed) { return placed->getIsActive() && isBehind(*placed); });
    if (mine == activeDynamites.end()) return;
    (*mine)->setIsActive(false);
    dynamitePool.push_back(*mine);
    activeDynamites.erase(mine);
}

void Terrain::removeBridgeSpriteBehind(float trailingEdge) {
    const auto oldestEnd =
        bridgeSprites.begin() + std::min<std::ptrdiff_t>(kBridgeSpritesLookedAt, std::ssize(bridgeSprites));
    const auto gone = std::find_if(bridgeSprites.begin(), oldestEnd, [&](const Sprite* sprite) {
        return sprite->position().x * scale < trailingEdge - kBridgeSpritesBehind;
    });
    if (gone == oldestEnd) return;
    (*gone)->removeFromParent();
    bridgeSprites.erase(gone);
}

void Terrain::recycleCoinsBehindCar() {
    const float limit = (carPositionX * PTM_RATIO - kCoinsBehindCar * scale) * scale;
    const auto isBehind = [limit](const Sprite* coin) { return coin->position().x < limit; };
    for (Sprite* coin : activeCoins) {
        if (!isBehind(coin)) continue;
        coin->setVisible(false);
        coinPool.emplace_back(coin);
    }
    std::erase_if(activeCoins, isBehind);
}

void Terrain::moveWindow() {
    const float rear = (offsetX - kReachBehind * scale) * vertexScale;
    const float front = (offsetX + kReachAhead * scale) * vertexScale;

    while (firstVertex < vertexCount && fillVertices[firstVertex].x < rear) ++firstVertex;
    // Beyond a long bridge even the first vertex lies ahead, and the window is empty until the car nears it.
    while (lastVertex > 0 && lastVertex < vertexCount && fillVertices[lastVertex].x > front) --lastVertex;
    while (lastVertex < vertexCount && fillVertices[lastVertex].x < front) {
        ++lastVertex;
        if (lastVertex + 1 < vertexCount) spawnItem(lastVertex + 1);
    }
}

/// Never so while a bridge lies between the last vertex and the end of the ground.
bool Terrain::windowNearsTheEnd() const {
    return lastVertex != 0 && fillVertices[lastVertex - 1].x / scale / vertexScale > lastTerrainEnd.x - kEndMargin;
}
