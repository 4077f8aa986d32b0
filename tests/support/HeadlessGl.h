#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Geometry.h"

/// A picture as rows of RGB bytes, the top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// `y` counts from the bottom, as the game's points do.
    engine::Colour pixel(int x, int y) const;
    /// Throws std::runtime_error when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

/// A real OpenGL ES 2.0 surface that needs no display. The context behind it lasts as long as the process.
class HeadlessGl {
public:
    /// Throws std::runtime_error when there is no GL.
    HeadlessGl(int width, int height);
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;
    ~HeadlessGl();

    Screenshot read() const;

private:
    int columns;
    int rows;
    unsigned framebuffer = 0;
    unsigned colourTexture = 0;
};
