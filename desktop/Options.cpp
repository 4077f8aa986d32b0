/*
 * Turns the command line into Options with CLI11, which writes most values straight into the
 * struct while it parses and hands the size to parseSize(). Folders that are still empty
 * afterwards get their defaults, so a default is worked out only when it is needed. A bad value,
 * whether the parser or a helper here finds it, reaches the caller as std::invalid_argument.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

constexpr const char* kControls = R"(Controls:
  Mouse or finger             Press buttons, drag lists, fling the prize wheel
  Esc                         Back; on the main menu, quit
  F11                         Full screen

While driving:
  Left, Right                 Lean back, lean forward  (or hold a bottom corner)
  Up, Space                   Jump                     (or swipe up)
  Down                        Dive                     (or swipe down)
  W                           Wipe the windscreen      (or swipe right)
  P                           Pause and resume         (or press the top left corner))";

// The whole text must be one number in range: "960" passes, while "99", "960px" and an empty text
// give nothing. A number too big for an int is refused through `error`.
std::optional<float> parseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    if (error != std::errc{} || end != text.end() || pixels < kShortestSide || pixels > kLongestSide) return {};
    return static_cast<float>(pixels);
}

// Splits at the first x, so "960x640x2" leaves "640x2" for the height and is refused.
engine::Size parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<float> width = parseSide(text.substr(0, cross));
        const std::optional<float> height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(
        fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kShortestSide, kLongestSide, text));
}

// Empty when the variable is unset, empty or a relative path, which would depend on the working
// directory.
fs::path folderInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

fs::path defaultSaveFolder() {
    if (const fs::path data = folderInVariable("XDG_DATA_HOME"); !data.empty()) return data / "dreadhauler";
    if (const fs::path home = folderInVariable("HOME"); !home.empty()) return home / ".local/share/dreadhauler";
    throw std::invalid_argument("there is no home folder to save in, so --save is needed");
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Dreadhauler: drive as far as you can, over hills and zombies.", "dreadhauler");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = parseSize(text); },
            "The window's size (960x640); 480x320 gives the smaller art")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    parser.add_option("--data", options.dataFolder, "The pictures and sounds (data, beside the program)")
        ->type_name("DIR");
    parser.add_option("--save", options.saveFolder, "Where progress is kept ($XDG_DATA_HOME/dreadhauler)")
        ->type_name("DIR");
    parser.add_flag("--verbose", options.verbose, "Show the game's log");
    parser.footer(kControls);
    try {
        // parseSize() runs inside this call. Its std::invalid_argument is no CLI::ParseError, so
        // it passes both handlers with its message intact.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // This handler must stand before that of ParseError, a base class of CallForHelp, or
        // asking for help would count as a bad option.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    if (options.dataFolder.empty()) options.dataFolder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    if (options.saveFolder.empty()) options.saveFolder = defaultSaveFolder();
    return options;
}
