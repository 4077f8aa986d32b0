#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// In pixels, from the top left.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory: premultiplied ARGB, rows from the top, transparent when new.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    bool operator==(const Image&) const = default;

    /// Lets `painter` draw on the image.
    void paint(const std::function<void(cairo_t*)>& painter);

    /// Makes the image, with its top left at the origin, the source of `context`. It must outlive that use.
    void setAsSourceOf(cairo_t* context) const;

    Image crop(const Rect& area) const;

    /// Copies `source` to (x, y) and repeats its outermost pixels for `border` more on every side.
    void pasteExtruded(const Image& source, int x, int y, int border);

    /// A PNG file's bytes, with straight alpha.
    std::string png() const;

private:
    size_t indexOf(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

/// A picture without its transparent margins. It keeps a clear pixel around the ink where there is room, so that its
/// edge filters smoothly; of a blank picture it keeps one pixel.
struct Trimmed {
    static Trimmed from(const Image& whole);

    Image image;
    Rect area;  ///< Where `image` lay in the whole picture.
    int wholeWidth = 0;
    int wholeHeight = 0;
};

}  // namespace bake
