// The view of the run. Lengths are in points.

#include <algorithm>

#include "Classes/core/Physics.h"
#include "Classes/core/RunState.h"
#include "Classes/play/Car.h"

using namespace engine;

namespace {

constexpr float kFastestLook = 40;  // metres per second
constexpr float kFreeHeight = 100;  // how high the car may fly before the view widens
constexpr float kHeightPerZoom = 250;
constexpr float kWidestZoom = 4.5f;
constexpr float kGroundOnScreen = 80;
constexpr float kEyeDistance = 40;
constexpr float kIntroPanPerFrame = 3;

/// The view keeps to the ground until it is at its widest, then eases into rising with the car.
float liftAt(float altitude) {
    constexpr float kCeiling = (kWidestZoom - 1) * kHeightPerZoom;
    constexpr float kEase = 200;
    if (altitude < kCeiling - kEase) return 0;
    if (altitude > kCeiling + kEase) return altitude - kCeiling;
    const float t = (altitude - (kCeiling - kEase)) / (2 * kEase);
    return kEase * t * t;
}

}  // namespace

void Car::followWithCameraFromLayer(Node* layer) {
    if (!chassisBody) return;
    updateZoom();
    layer->setScale(1 / cameraScale);
    const Point corner = viewCorner() * scaleFactor;
    layer->camera() = {.eye = {corner.x, corner.y, kEyeDistance}, .centre = {corner.x, corner.y, 0}};
}

void Car::updateZoom() {
    rayCallbacks[cameraRay].castDown(*world, chassisBody->GetPosition());
    const float altitude = rayCallbacks[cameraRay].distance() * PTM_RATIO;
    cameraLookSpeed = diving ? 0 : 2 * std::min(kFastestLook, velocity().Length());
    const float wanted = std::max({cameraLookSpeed, minCameraHeight, altitude - kFreeHeight});

    cameraHeight = 0.1f * cameraHeight + 0.9f * (cameraHeight + (wanted - cameraHeight) / 2.5f);
    cameraZoom = std::clamp(0.15f * cameraZoom + 0.85f * (cameraHeight / kHeightPerZoom + 1), 1.0f, kWidestZoom);
    cameraScale = cameraZoom;
}

Point Car::viewCorner() {
    const float altitude = distanceToTerrain * PTM_RATIO;
    // In the yard the view waits for the car to drop, then pans down to the ground.
    const float drop = isGameStarting ? introCameraY : altitude;
    const Point offset{cameraScale * 200 - 325, -cameraScale * kGroundOnScreen - drop + liftAt(altitude)};
    if (isGameStarting) {
        if (!isGrounded) return Point{carPosX, carPosY} + offset;
        introCameraY = std::min(altitude, introCameraY + kIntroPanPerFrame);
    }
    return toPoints(chassisBody->GetPosition()) + offset;
}
