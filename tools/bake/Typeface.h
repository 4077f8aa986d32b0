#pragma once

#include <stb_truetype.h>

#include <string>

namespace bake {

/// An installed font at one size. Lengths are in pixels.
class Typeface {
public:
    /// `weight` runs from 100 to 900. Fails if the family isn't installed.
    Typeface(const std::string& family, int weight, double size);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    double advance(char letter) const;
    double kerning(char first, char second) const;

    /// SVG path data, with the pen at x 0 and the letter standing on `baseline`.
    std::string outline(char letter, double baseline) const;

private:
    std::string bytes_;
    stbtt_fontinfo font_{};  ///< Points into `bytes_`.
    double scale_ = 0;
};

}  // namespace bake
