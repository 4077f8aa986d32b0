#pragma once

#include <vector>

#include "bake/Image.h"

namespace bake {

/// Pictures trimmed and packed into one texture that is as small as can be found. Identical ones share their place.
struct Atlas {
    struct Entry {
        Rect place;  ///< Where the trimmed picture lies in the texture.
        Rect ink;    ///< Which part of the original that is.
    };

    /// Fails if the pictures don't fit the largest texture.
    static Atlas pack(const std::vector<Image>& pictures);

    Image texture;
    std::vector<Entry> entries;  ///< In the order of the pictures.
};

}  // namespace bake
