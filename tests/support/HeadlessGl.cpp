/*
 * Draws into a texture of the wanted size instead of a window and copies the result into a
 * Screenshot. The first HeadlessGl creates the SDL context, and later ones reuse it with a texture
 * and framebuffer of their own.
 */
#include "tests/support/HeadlessGl.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <string>

namespace {

void createContext() {
    // The override priority beats a driver set in the environment. Both hints have to come before
    // SDL_Init, which reads them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        // SDL applies these attributes when the window is created, so they must be set by then.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window && SDL_GL_CreateContext(window)) return;
    }
    throw std::runtime_error(std::string("no OpenGL ES 2.0: ") + SDL_GetError());
}

}  // namespace

engine::Colour Screenshot::pixel(int x, int y) const {
    // Row 0 of the bytes is the top one: in a picture 320 high, y = 0 reads row 319.
    const std::size_t start = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
    return {rgb.at(start), rgb.at(start + 1), rgb.at(start + 2)};
}

void Screenshot::savePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

HeadlessGl::HeadlessGl(int width, int height) : columns(width), rows(height) {
    if (!SDL_GL_GetCurrentContext()) createContext();
    glGenTextures(1, &colourTexture);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    // It stays bound, so that later drawing and read() use it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
}

HeadlessGl::~HeadlessGl() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colourTexture);
}

Screenshot HeadlessGl::read() const {
    const auto width = static_cast<std::size_t>(columns);
    std::vector<std::uint8_t> rgba(width * rows * 4);
    // OpenGL ES 2.0 guarantees RGBA for reading bytes, so alpha is dropped afterwards.
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Screenshot shot{columns, rows, std::vector<std::uint8_t>(width * rows * 3)};
    std::uint8_t* to = shot.rgb.data();
    // GL delivers the bottom row first; going backwards puts the top row first.
    for (int row = rows - 1; row >= 0; --row) {
        const std::uint8_t* from = rgba.data() + row * width * 4;
        for (std::size_t x = 0; x < width; ++x, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    return shot;
}
