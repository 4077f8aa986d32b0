#pragma once

#include <algorithm>
#include <cmath>

#include "Classes/core/Art.h"

/// The largest rectangle of the game's proportions in the middle of a surface, in whole pixels.
inline engine::Rect gameAreaOf(engine::Size surface) {
    const float scale = std::min(surface.width / kWindow.width, surface.height / kWindow.height);
    const float width = std::max(1.0f, std::round(kWindow.width * scale));
    const float height = std::max(1.0f, std::round(kWindow.height * scale));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width, height};
}

/// The game's point under a pixel, which is counted from the surface's top-left corner. In a bar it is off the window.
inline engine::Point gamePointAt(engine::Point pixel, engine::Size surface) {
    const engine::Rect area = gameAreaOf(surface);
    return {(pixel.x - area.x) * kWindow.width / area.width,
            (surface.height - pixel.y - area.y) * kWindow.height / area.height};
}
