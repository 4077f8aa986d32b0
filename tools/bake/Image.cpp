/*
 * Wraps a plain vector of pixels in short-lived Cairo surfaces for painting, for use as a source
 * and for PNG encoding, while cropping, pasting and trimming work on the vector directly. A
 * surface borrows the pixels and never owns them, so the image must outlive whatever still draws
 * from it.
 */
#include "bake/Image.h"

#include <algorithm>
#include <memory>

#include "bake/Text.h"

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo has no read-only surface, hence the cast; only `Image::paint` writes through it.
Surface surfaceOver(const std::vector<uint32_t>& pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    const int stride = width * static_cast<int>(sizeof(uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, stride),
            cairo_surface_destroy};
}

// Right and bottom are exclusive. A single inked pixel at (5, 3) of a 10 x 10 image gives 5, 3, 6,
// 4 and, with the clear pixel around it, the area {4, 2, 3, 3}. Since ink puts right at 1 or more,
// 0 means a blank image.
Rect inkBounds(const Image& image) {
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, image.width()) - left, std::min(bottom + 1, image.height()) - top};
}

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

void Image::paint(const std::function<void(cairo_t*)>& painter) {
    const Surface surface = surfaceOver(pixels_, width_, height_);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    painter(context.get());
    // Drawing must have reached the pixels before other methods read the vector directly.
    cairo_surface_flush(surface.get());
}

void Image::setAsSourceOf(cairo_t* context) const {
    // The context holds its own reference to the surface, so dropping ours here is fine, but the
    // pixels stay borrowed. The origin is the one in force at this call, so callers translate
    // first.
    cairo_set_source_surface(context, surfaceOver(pixels_, width_, height_).get(), 0, 0);
}

// The area must lie within the image; nothing checks it.
Image Image::crop(const Rect& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&pixels_[indexOf(area.x, area.y + y)], area.width, &part.pixels_[part.indexOf(0, y)]);
    }
    return part;
}

// With a source 10 wide and a border of 2, columns -2 and -1 repeat column 0, and 10 and 11 repeat
// column 9. The source needs at least one pixel, and the target needs room for the border on each
// side. Pixels are replaced, not blended.
void Image::pasteExtruded(const Image& source, int x, int y, int border) {
    for (int row = -border; row < source.height_ + border; ++row) {
        for (int column = -border; column < source.width_ + border; ++column) {
            pixels_[indexOf(x + column, y + row)] =
                source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
        }
    }
}

std::string Image::png() const {
    // Cairo hands over the file in pieces and takes a plain function, so the string travels
    // through the closure pointer.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    const auto status = cairo_surface_write_to_png_stream(surfaceOver(pixels_, width_, height_).get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw Fault("cannot encode a PNG: {}", cairo_status_to_string(status));
    return bytes;
}

Trimmed Trimmed::from(const Image& whole) {
    const Rect area = inkBounds(whole);
    return {whole.crop(area), area, whole.width(), whole.height()};
}

}  // namespace bake
