#pragma once

#include <png.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Decodes any PNG to 8-bit RGBA, a band of rows at a time, so that a large sheet never stands in memory twice.
/// A damaged picture throws std::runtime_error.
class PngReader {
public:
    static constexpr int kChannels = 4;

    /// Reads the header. The bytes must outlive the reader.
    explicit PngReader(std::string_view bytes);

    int width() const;
    int height() const;
    /// How many rows to read at once; an interlaced picture can only be read whole.
    int bandHeight() const;
    /// Fills the buffer with the next rows.
    void read(std::span<std::uint8_t> rows);

private:
    struct Library {
        ~Library() { png_destroy_read_struct(&png, &info, nullptr); }

        png_structp png = nullptr;
        png_infop info = nullptr;
    };

    template <class Calls>
    void guarded(Calls calls);

    Library library;
    std::string_view unread;
    std::string fault;
    int passes = 1;
};

}  // namespace engine
