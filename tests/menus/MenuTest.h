#pragma once

#include <fmt/core.h>

#include "Classes/core/StoredSettings.h"
#include "tests/support/GameTest.h"

/// Places to touch on a page that has not been scrolled.
namespace spot {
inline constexpr engine::Point back{20, 17};
inline constexpr engine::Point addCoins{180, 16};
inline constexpr engine::Point options{20, 17};
inline constexpr engine::Point play{430, 16};
inline constexpr engine::Point prizes{240, 23};
inline constexpr engine::Point shop{415, 17};

inline constexpr engine::Point garageRustbucket{80, 215};
inline constexpr engine::Point garageCadillac{240, 215};
inline constexpr engine::Point shopDice{120, 235};
inline constexpr engine::Point shopRustbucket{120, 65};
inline constexpr engine::Point shopCadillac{360, 65};

inline constexpr engine::Point yes{200, 140};
inline constexpr engine::Point no{280, 140};
inline constexpr engine::Point cancelShortfall{170, 145};
inline constexpr engine::Point getCoins{300, 145};
inline constexpr engine::Point touchSteering{170, 180};
inline constexpr engine::Point tiltCaption{305, 135};

inline constexpr engine::Point nitro{50, 90};
inline constexpr engine::Point lightning{150, 90};
inline constexpr engine::Point fuel{250, 90};
inline constexpr engine::Point speed{350, 90};
inline constexpr engine::Point firstSlot{132, 235};
inline constexpr engine::Point secondSlot{240, 235};
inline constexpr engine::Point questionCancel{180, 130};
inline constexpr engine::Point questionOk{320, 130};
inline constexpr engine::Point noticeOk{240, 130};
}  // namespace spot

/// A launched game whose player has seen the power-ups page before.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        launch();
        engine::settings().setBool(stored::notFirstTime, true);
    }

    /// Taps, and waits until a press, a pulse and a sliding text are over.
    void click(engine::Point point) {
        host->tap(point);
        host->wait(0.45);
    }

    /// Drags the list and rests before lifting, so that it does not glide on.
    void scrollBy(engine::Point offset) {
        constexpr engine::Point kStart{240, 100};
        host->down(0, kStart);
        host->move(0, kStart + offset);
        host->frame();
        host->up(0);
    }

    static void setCoins(int balance) { engine::settings().setInt(stored::totalCoins, balance); }
    static int coins() { return engine::settings().getInt(stored::totalCoins); }
    static bool owns(std::string_view key) { return engine::settings().getBool(stored::isUnlocked(key)); }
    static void own(std::string_view key) { engine::settings().setBool(stored::isUnlocked(key), true); }

    /// Whether a visible label reads exactly so.
    static bool shows(std::string_view text) {
        return ('|' + visibleLabels()).find(fmt::format("|{}|", text)) != std::string::npos;
    }
    static bool showsPicture(std::string_view frame) { return !spritesShowing(frame).empty(); }
};
