#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

/// A picture in GL's memory, with premultiplied alpha. Texture coordinate (0, 0) is its top-left corner.
class Texture : public Object {
public:
    /// In pixels, to be filled by setRows().
    Texture(int width, int height);
    /// A copy of a rectangle of the frame being drawn, in pixels; its bottom row comes first.
    explicit Texture(const Rect& framePixels);
    ~Texture() override;

    /// Whole rows of premultiplied RGBA bytes; row 0 is the top one.
    void setRows(int firstRow, std::span<const std::uint8_t> rgba);

    Size pixelSize() const { return pixels; }
    /// In points: the pixels divided by the content scale.
    Size size() const;
    /// No pixel lets anything through, so it can be drawn without blending.
    bool isOpaque() const { return opaque; }

    void bind() const;
    /// Keeps the picture smooth when drawn far smaller than it is. Needs sides that are powers of two.
    void smoothWhenShrunk() const;

private:
    unsigned handle = 0;
    Size pixels;
    bool opaque = true;
};

/// Textures by file name. Whoever holds a texture keeps it after the cache has dropped it.
class TextureCache {
public:
    /// Reads the PNG file unless it is loaded already; null when it is missing or damaged.
    Ref<Texture> load(std::string_view file);
    /// Only looks; a texture that is not loaded is reported as missing and gives null.
    Ref<Texture> find(std::string_view file) const;
    bool contains(std::string_view file) const { return loaded.contains(file); }
    void remove(std::string_view file);

    int count() const { return static_cast<int>(loaded.size()); }
    /// Writes the loaded textures and their sizes to the log.
    void logContents() const;

private:
    std::map<std::string, Ref<Texture>, std::less<>> loaded;
};

TextureCache& textures();

}  // namespace engine
