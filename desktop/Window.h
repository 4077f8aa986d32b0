#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

/// The game's window, with a current OpenGL ES 2.0 context. It starts hidden.
class Window {
public:
    /// Throws std::runtime_error when there is no display or no GL.
    explicit Window(engine::Size size);

    void show();
    void toggleFullscreen();
    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Size size() const;
    engine::Size pixelSize() const;
    void present();

    /// Shows a message box and waits. True when the player chooses `yes`, false for Cancel; nothing when it can't.
    std::optional<bool> ask(const std::string& title, const std::string& text, const char* yes);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void matchDisplayRate();

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    int display = -1;
};
