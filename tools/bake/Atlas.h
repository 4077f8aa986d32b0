#pragma once

#include <vector>

#include "bake/Image.h"

namespace bake {

/// Pictures packed into one texture that is as small as can be found. Identical ones share their place.
struct Atlas {
    /// Fails if the pictures don't fit the largest texture.
    static Atlas pack(const std::vector<Trimmed>& pictures);

    Image texture;
    std::vector<Rect> places;  ///< Where each picture lies in the texture.
};

}  // namespace bake
