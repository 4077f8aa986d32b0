#pragma once

#include "desktop/FramePacer.h"
#include "desktop/InProcessPlatform.h"
#include "desktop/KeyboardHands.h"
#include "desktop/Options.h"
#include "desktop/Pointers.h"
#include "desktop/Window.h"
#include "engine/runtime/Runtime.h"

/// Runs the game in a window. While that is minimised or out of focus the game is in the background, and sleeps.
class DesktopHost {
public:
    /// Throws std::runtime_error, with a line for the player, when the game cannot start.
    explicit DesktopHost(const Options& options);

    /// Returns when the player quits.
    void run();

private:
    void runFrame(float seconds);
    void draw();

    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    engine::Point locate(int mouseX, int mouseY) const;
    engine::Point locate(const SDL_TouchFingerEvent& finger) const;

    void enterBackground();
    void enterForeground();
    std::optional<bool> ask(const std::string& title, const std::string& text, const char* yes);
    void offerToQuit();
    void offerToSell(const platform::PurchasableItem& item);

    Window window;
    InProcessPlatform platformSide;
    engine::Runtime runtime;
    Pointers pointers;
    KeyboardHands hands;
    FramePacer pacer;
    bool inBackground = false;
    bool quitting = false;
};
