#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One layer of a tile map: a grid of global tile ids, 0 for an empty cell. Row 0 is the top one.
struct TileLayer {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint32_t> tiles;

    std::uint32_t tileAt(int column, int row) const { return tiles[row * columns + column]; }
};

/// Reads a layer of a TMX file in the data folder. A missing or damaged file or layer is reported and gives nothing.
std::optional<TileLayer> loadTileLayer(std::string_view file, std::string_view layerName);

}  // namespace engine
