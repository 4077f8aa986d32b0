#include "desktop/Window.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/QuietScope.h"

namespace {

constexpr int kSlowestRateToWaitFor = 59;

/// With no display SDL falls back on a driver that shows nothing, which is of use only to whoever asked for it.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

engine::Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game is linked with the GL ES library, so its context must come from that one.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Its context comes through EGL anyway; asking GLX first would start a second renderer only to query it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const engine::QuietScope quiet;
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !fellBackToNoDisplay()) return;
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
}

Window::Window(engine::Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const engine::QuietScope quiet;
    window.reset(
        SDL_CreateWindow("Dreadhauler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 2.0 is not available ({})", SDL_GetError()));
    // Otherwise an input method may hold keys back.
    SDL_StopTextInput();
}

void Window::show() {
    SDL_ShowWindow(window.get());
}

void Window::toggleFullscreen() {
    const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

engine::Size Window::size() const {
    return measure(window.get(), SDL_GetWindowSize);
}

engine::Size Window::pixelSize() const {
    return measure(window.get(), SDL_GL_GetDrawableSize);
}

void Window::present() {
    matchDisplayRate();
    SDL_GL_SwapWindow(window.get());
}

/// Waiting for the display avoids tearing, but a slow display would slow the game down.
void Window::matchDisplayRate() {
    const int current = SDL_GetWindowDisplayIndex(window.get());
    if (current == display) return;
    display = current;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestRateToWaitFor ? 1 : 0);
}

std::optional<bool> Window::ask(const std::string& title, const std::string& text, const char* yes) {
    const std::array buttons{SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes},
                             SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = window.get(),
                                 .title = title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        engine::warn("A message box cannot be shown ({}).", SDL_GetError());
        return std::nullopt;
    }
    // What was pressed in the game's window meanwhile was not meant for the game.
    SDL_PumpEvents();
    for (const SDL_EventType press : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN}) SDL_FlushEvent(press);
    return chosen == 1;
}
