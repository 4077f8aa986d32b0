/*
 * Reads one named tile layer out of an XML map file and gives its tile ids as a flat list. The
 * text goes through the XML parser, then through the decoder that the data element names, either
 * CSV or base64 with optional compression. The helpers throw on bad input, and loadTileLayer()
 * turns that into a reported fault and an empty result.
 */
#include "engine/storage/TileMap.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/DataFiles.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tiles = std::vector<std::uint32_t>;

constexpr int kLongestSide = 4096;
constexpr std::size_t kBytesPerTile = 4;
/// The four highest bits of a cell say how its tile is flipped.
constexpr std::uint32_t kTileIdBits = 0x0fffffff;

std::string withoutBlanks(std::string text) {
    // The letter is taken as unsigned because isspace is undefined for negative values, which a
    // plain char may hold.
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    return text;
}

Tiles parseCsv(std::string_view text) {
    Tiles tiles;
    while (!text.empty()) {
        const std::string_view cell = text.substr(0, text.find(','));
        const char* cellEnd = cell.data() + cell.size();
        const auto [end, error] = std::from_chars(cell.data(), cellEnd, tiles.emplace_back());
        // Fails on an empty cell, a sign, a number beyond 32 bits or anything after the digits.
        // One comma at the very end is accepted, as no text is left after it.
        if (error != std::errc{} || end != cellEnd) throw std::runtime_error("a cell is not a tile id");
        text.remove_prefix(std::min(text.size(), cell.size() + 1));
    }
    return tiles;
}

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        const std::size_t digit = kDigits.find(letter);
        if (digit == std::string_view::npos) throw std::runtime_error("its cells are not base64");
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        // Six bits come in per letter and eight go out per byte. For "TW", 19 and 22 make 1238 in
        // 12 bits; shifted right by the 4 left over, that gives 77, the letter M. Bits that never
        // fill a byte are dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

Bytes inflateAtMost(Bytes packed, std::size_t limit) {
    // Adding 32 to the window bits makes zlib detect from the header whether the data is zlib or
    // gzip.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(limit);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(bytes.size())};
    // The output buffer cannot grow, so data that unpacks to more than the limit never reaches the
    // end of the stream and is rejected. Shorter data passes here and fails the count in
    // parseLayer().
    const bool whole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!whole) throw std::runtime_error("its compressed cells are damaged");
    return bytes;
}

Tiles littleEndianTiles(const Bytes& bytes) {
    Tiles tiles(bytes.size() / kBytesPerTile);
    for (std::size_t i = 0; i < tiles.size() * kBytesPerTile; ++i) {
        // The lowest byte comes first on any processor: the bytes 5, 1, 0, 0 give 5 + 256 = 261.
        // Bytes after the last full group of four are ignored.
        tiles[i / kBytesPerTile] |= std::uint32_t{bytes[i]} << (i % kBytesPerTile * 8);
    }
    return tiles;
}

Tiles decodeCells(pugi::xml_node data, std::size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    // Line breaks and indentation within the element would otherwise fail both decoders.
    const std::string text = withoutBlanks(data.text().get());
    if (encoding == "csv") return parseCsv(text);
    if (encoding != "base64") throw std::runtime_error("its cells are neither CSV nor base64");
    if (compression.empty()) return littleEndianTiles(decodeBase64(text));
    if (compression != "zlib" && compression != "gzip") throw std::runtime_error("its compression is unknown");
    return littleEndianTiles(inflateAtMost(decodeBase64(text), count * kBytesPerTile));
}

TileLayer parseLayer(const std::string& text, const std::string& name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node node = document.child("map").find_child_by_attribute("layer", "name", name.c_str());
    if (!node) throw std::runtime_error(fmt::format("it has no layer \"{}\"", name));

    TileLayer layer{.columns = node.attribute("width").as_int(), .rows = node.attribute("height").as_int()};
    const auto [shorter, longer] = std::minmax(layer.columns, layer.rows);
    // A missing attribute reads as 0 and is refused here. The upper bound comes before any cells
    // are unpacked and limits that buffer to 4096 * 4096 * 4 bytes, or 64 MiB.
    if (shorter < 1 || longer > kLongestSide) throw std::runtime_error("its layer has no usable size");
    const std::size_t count = static_cast<std::size_t>(layer.columns) * static_cast<std::size_t>(layer.rows);
    layer.tiles = decodeCells(node.child("data"), count);
    // From here on, columns times rows is exactly the number of tiles, whichever encoding was
    // used.
    if (layer.tiles.size() != count) throw std::runtime_error("its cells do not fit its size");
    // A cell of 0x80000005 becomes tile 5, so the flip is dropped.
    for (std::uint32_t& tile : layer.tiles) tile &= kTileIdBits;
    return layer;
}

}  // namespace

std::optional<TileLayer> loadTileLayer(std::string_view file, std::string_view layerName) {
    const std::optional<std::string> text = dataFiles().read(file);
    if (!text) return std::nullopt;
    try {
        return parseLayer(*text, std::string(layerName));
    } catch (const std::runtime_error& fault) {
        dataFiles().reportFault(file, fault.what());
        return std::nullopt;
    }
}

}  // namespace engine
