/*
 * Drives libpng over a picture in memory: the constructor reads the header and fixes the output
 * format, then read() is called with one buffer after another, from the top row down. A libpng
 * error jumps back into guarded(), which throws it as an exception.
 */
#include "engine/graphics/PngReader.h"

#include <csetjmp>
#include <stdexcept>

namespace engine {
namespace {

// At 2048 pixels wide a band takes 64 * 2048 * 4 bytes, or 512 KiB.
constexpr int kBandHeight = 64;

void supplyBytes(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (unread.size() < count) png_error(png, "it is cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

// Must not return, since libpng cannot go on after an error.
void noteFault(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

/// The library reports a fault by a long jump, so `calls` must hold nothing that has a destructor.
template <class Calls>
void PngReader::guarded(Calls calls) {
    // Set anew for each group of calls, because jumping into a function that has returned is
    // undefined.
    if (setjmp(png_jmpbuf(library.png)) != 0) throw std::runtime_error(fault);
    calls(library.png);
}

PngReader::PngReader(std::string_view bytes) : unread(bytes) {
    library.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, noteFault, ignoreWarning);
    library.info = png_create_info_struct(library.png);
    if (!library.info) throw std::bad_alloc();

    guarded([this](png_structp png) {
        png_set_read_fn(png, &unread, supplyBytes);
        png_read_info(png, library.info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        // Adds opaque alpha only where the picture has none, so each pixel comes out as four
        // bytes.
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
        passes = png_set_interlace_handling(png);
        png_read_update_info(png, library.info);
    });
}

int PngReader::width() const {
    return static_cast<int>(png_get_image_width(library.png, library.info));
}

int PngReader::height() const {
    return static_cast<int>(png_get_image_height(library.png, library.info));
}

int PngReader::bandHeight() const {
    return passes > 1 ? height() : kBandHeight;
}

void PngReader::read(std::span<std::uint8_t> rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(width()) * kChannels;
    guarded([&](png_structp png) {
        // Each pass of an interlaced picture goes over the same rows and fills in more pixels.
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t start = 0; start < rows.size(); start += rowBytes)
                png_read_row(png, &rows[start], nullptr);
        }
    });
}

}  // namespace engine
