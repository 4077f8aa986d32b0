/*
 * Turns a tile map into coin positions: each cell that holds the coin tile becomes one boxed point
 * in metres, and other cells are skipped.
 */
#include "Classes/terrain/CoinPattern.h"

#include "engine/base/Log.h"
#include "engine/storage/TileMap.h"

using namespace engine;

namespace {

constexpr std::uint32_t kCoinTile = 1;
// In metres.
constexpr double kCellSize = 1.4;
constexpr Point kTopLeftCell{15, 2};

}  // namespace

void CoinPattern::initWithFile(std::string_view patternName) {
    // Set before the map is read, so that a pattern left empty still has its name.
    name = patternName;
    const auto layer = loadTileLayer(fmt::format("TileMaps/{}.tmx", name), "Tile Layer 1");
    if (!layer) {
        logLine("coin pattern {} is left empty", name);
        return;
    }
    for (int row = 0; row < layer->rows; ++row) {
        for (int column = 0; column < layer->columns; ++column) {
            if (layer->tileAt(column, row) != kCoinTile) continue;
            // Rows count downwards while y grows upwards, hence the minus: column 2 of row 1 lies
            // at x 15 + 2.8 = 17.8 and y 2 - 1.4 = 0.6.
            points.push_back(BoxedValue::valueWithCGPoint({static_cast<float>(kTopLeftCell.x + column * kCellSize),
                                                           static_cast<float>(kTopLeftCell.y - row * kCellSize)}));
        }
    }
}
