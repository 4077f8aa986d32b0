/*
 * Drives the game from SDL's events and the clock. Each frame first empties the event queue into
 * the pointers, the keyboard's hands and the flags inBackground and quitting, then updates the
 * input, the platform side and the game in that order, and draws. In the background no frames run
 * and the loop blocks until an event comes. Questions to the player hold the game in the
 * background while they are open.
 */
#include "desktop/DesktopHost.h"

#include <ctime>
#include <random>

#include "Classes/core/GameApp.h"
#include "desktop/Letterbox.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;
using platform::PurchaseOutcome;

namespace {

// The mouse is treated as one more finger, and its device id keeps it apart from the real ones.
constexpr Pointers::Id kMouse{SDL_MOUSE_TOUCHID, 0};

// The frame has the size of the game area within the window, which may be smaller than the window
// itself.
HostSetup setupFor(const Options& options) {
    const Rect area = gameAreaOf(options.windowSize);
    return {.dataFolder = options.dataFolder,
            .saveFolder = options.saveFolder,
            .framePixels = {area.width, area.height},
            .randomSeed = std::random_device()(),
            .calendar = [] { return std::time(nullptr); }};
}

// These are key codes, not positions, so the letters follow the player's keyboard layout. Escape
// and F11 give no gesture; handleKey deals with them.
std::optional<Gesture> gestureOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return Gesture::leanBack;
        case SDLK_RIGHT:
            return Gesture::leanForward;
        case SDLK_UP:
        case SDLK_SPACE:
            return Gesture::jump;
        case SDLK_DOWN:
            return Gesture::dive;
        case SDLK_w:
            return Gesture::wipe;
        case SDLK_p:
            return Gesture::pause;
        default:
            return std::nullopt;
    }
}

Pointers::Id idOf(const SDL_TouchFingerEvent& finger) {
    return {finger.touchId, finger.fingerId};
}

}  // namespace

// The order of the members counts: platformSide is built before the runtime and destroyed after
// it, so the game has a platform side for as long as it lives. The handlers are set before the
// launch, so that even a request made during it finds them.
DesktopHost::DesktopHost(const Options& options) : window(options.windowSize), runtime(setupFor(options)) {
    platformSide.onExitAsked = [this] { offerToQuit(); };
    platformSide.onPurchaseStarted = [this](const platform::PurchasableItem& item) { offerToSell(item); };
    runtime.launch(std::make_unique<GameApp>());
    window.show();
    if (options.fullscreen) window.toggleFullscreen();
}

void DesktopHost::run() {
    // No time has been measured yet, so the first frame gets the nominal interval. The restart
    // below keeps its loading time out of the second frame.
    runFrame(static_cast<float>(director().frameInterval()));
    logLine("first frame shown");
    pacer.restart();
    while (!quitting) {
        if (inBackground) {
            // Given null, SDL leaves the event in the queue, where handleEvents finds it.
            SDL_WaitEvent(nullptr);
            handleEvents();
        } else {
            runFrame(pacer.wait(director().frameInterval()));
        }
    }
}

void DesktopHost::runFrame(float seconds) {
    handleEvents();
    // Tested after the events, because they are what changes these flags.
    if (inBackground || quitting) return;
    pointers.update();
    hands.update(GameApp::runPhase());
    // Runs between two updates of the game, so a question that the game asked for does not open in
    // the middle of its own update.
    platformSide.update();
    runtime.update(seconds);
    draw();
}

void DesktopHost::draw() {
    const Size pixels = window.pixelSize();
    // Set for every frame, so a resized window needs no handling of its own. These are pixels,
    // while locate works in window units; the two differ on a high-density display.
    renderer().setSurface(pixels, gameAreaOf(pixels));
    runtime.draw();
    window.present();
}

void DesktopHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitting = true;
            break;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_MOUSEMOTION:
            return pointers.move(kMouse, locate(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
            // Stands before the test of the device, so a finger on a touch pad wakes the game too.
            // The waking touch presses nothing.
            if (inBackground) return enterForeground();
            // A touch pad reports fingers too, but they already move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            return pointers.press(idOf(event.tfinger), locate(event.tfinger));
        case SDL_FINGERMOTION:
            return pointers.move(idOf(event.tfinger), locate(event.tfinger));
        case SDL_FINGERUP:
            return pointers.release(idOf(event.tfinger));
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return enterForeground();
        case SDL_WINDOWEVENT_RESTORED:
            // A window can be restored without getting the focus, and then the game sleeps on.
            if (SDL_GetKeyboardFocus()) enterForeground();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // No frames run in the background, so the picture is drawn again here without
            // advancing the game.
            if (inBackground) draw();
            break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const std::optional<Gesture> gesture = gestureOf(key);
    if (event.state == SDL_RELEASED) {
        if (gesture) hands.release(*gesture);
        return;
    }
    // Releases were dealt with above even in the background, but a press counts only in the
    // foreground and once, however long the key is held.
    if (event.repeat || inBackground) return;
    if (gesture) hands.press(*gesture);
    if (key == SDLK_ESCAPE) input().backKey();
    if (key == SDLK_F11) window.toggleFullscreen();
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) {
        pointers.release(kMouse);
    } else if (inBackground) {
        // The click that wakes the game presses nothing. Without a window manager it is the only sign of focus.
        enterForeground();
    } else {
        pointers.press(kMouse, locate(event.x, event.y));
    }
}

Point DesktopHost::locate(int mouseX, int mouseY) const {
    return gamePointAt({static_cast<float>(mouseX), static_cast<float>(mouseY)}, window.size());
}

// SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400.
Point DesktopHost::locate(const SDL_TouchFingerEvent& finger) const {
    const Size size = window.size();
    return gamePointAt({finger.x * size.width, finger.y * size.height}, size);
}

// Gestures and touches are dropped because their releases may go to another window. Minimising can
// also take the focus, so this may run twice in a row.
void DesktopHost::enterBackground() {
    inBackground = true;
    hands.letGo();
    runtime.enterBackground();
    pointers.forget();
}

void DesktopHost::enterForeground() {
    inBackground = false;
    runtime.enterForeground();
    // Otherwise the whole pause would count as the length of the next frame.
    pacer.restart();
}

// Blocks until the player answers, and gives nothing when the question could not be asked.
std::optional<bool> DesktopHost::ask(const std::string& title, const std::string& text, const char* yes) {
    enterBackground();
    const std::optional<bool> answer = window.ask(title, text, yes);
    enterForeground();
    return answer;
}

// The answer is or-ed in, so a "no" cannot undo a quit that was already under way.
void DesktopHost::offerToQuit() {
    // Nothing is lost by quitting, so a question that cannot be asked does not keep the player in.
    quitting |= ask("Quit Dreadhauler", "Do you want to quit the game?", "Quit").value_or(true);
}

// Each way out must give an answer, because the purchase stays at the head of the queue until it
// has one, and a later answer would go to it instead. A price of 4.5 is shown as $4.50.
void DesktopHost::offerToSell(const platform::PurchasableItem& item) {
    const std::string text =
        fmt::format("{} (${:.2f})\n\nThis is a test market: no money is charged.", item.description, item.offer.price);
    const std::optional<bool> bought = ask("Test market", text, "Buy");
    if (bought) {
        platformSide.answerPurchase(*bought ? PurchaseOutcome::approve : PurchaseOutcome::cancel);
    } else {
        platformSide.answerPurchase(PurchaseOutcome::fail);
    }
}
