/*
 * Prepares a temporary data folder with one picture, one frame list and one font, so that tests
 * can predict each pixel. The constructor writes the files before a test starts the engine, and a
 * test may add its own with writeSheet() and writeFile(). The frames and glyphs with an area are
 * cut from the same picture of four coloured squares.
 */
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/GameTest.h"

inline constexpr engine::Colour kBlack{0, 0, 0};
inline constexpr engine::Colour kRed{255, 0, 0};
inline constexpr engine::Colour kGreen{0, 255, 0};
inline constexpr engine::Colour kBlue{0, 0, 255};
inline constexpr engine::Colour kWhite{255, 255, 255};

/// The engine on a tiny data set of flat colours, whose every pixel is known.
class SampleDataTest : public GameTest {
protected:
    SampleDataTest() {
        // Has to come first, since the writers below put their files into this folder.
        options.data = dataFolder.path();
        writePicture();
        // The red and green frames lie well inside their squares of 32 pixels, so their edges
        // touch no other colour. "rotated" takes up 20 by 40 pixels in the picture, centred on
        // (32, 32), and so shows all four colours.
        writeSheet("sample.plist", {{"red", entry("{{2,2},{20,20}}")},
                                    {"green", entry("{{40,2},{20,20}}")},
                                    {"trimmed", entry("{{2,2},{20,20}}", "{10,-5}", "{60,40}")},
                                    {"rotated", entry("{{22,12},{40,20}}", "{0,0}", "{40,20}", true)}});
        // Character 82 is R, cut from the red square, and 87 is W, from the white one. The kerning
        // applies to W followed by R, not to the reverse.
        writeFile("sample.fnt",
                  "info face=\"sample\" size=20\ncommon lineHeight=24 base=20 pages=1\npage id=0 file=\"sample.png\"\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n"
                  "char id=82 x=2 y=2 width=20 height=20 xoffset=0 yoffset=4 xadvance=20\n"
                  "char id=87 x=40 y=40 width=20 height=20 xoffset=0 yoffset=4 xadvance=20\n"
                  "kerning first=87 second=82 amount=-4\n");
    }

    static std::string entry(std::string_view frame, std::string_view offset = "{0,0}",
                             std::string_view size = "{20,20}", bool rotated = false) {
        // A bool is formatted as true or false, which gives the list's own elements <true/> and
        // <false/>.
        return fmt::format(
            "<dict><key>frame</key><string>{}</string><key>offset</key><string>{}</string><key>rotated</key><{}/>"
            "<key>sourceSize</key><string>{}</string></dict>",
            frame, offset, rotated, size);
    }

    void writeSheet(std::string_view file, const std::map<std::string, std::string>& entries) {
        std::string list = "<plist><dict><key>frames</key><dict>";
        for (const auto& [name, text] : entries) list += fmt::format("<key>{}</key>{}", name, text);
        list += "</dict><key>metadata</key><dict><key>textureFileName</key><string>sample.png</string>";
        list += "</dict></dict></plist>";
        writeFile(file, list);
    }

    // The temporary stream closes at the end of the statement, so the file is complete when this
    // returns.
    void writeFile(std::string_view file, std::string_view text) { std::ofstream(options.data / file) << text; }

    std::string readFile(std::string_view file) const {
        std::ostringstream text;
        // The temporary stream lives until the semicolon, long enough for its buffer to be copied.
        // An empty or absent file gives an empty string.
        text << std::ifstream(options.data / file).rdbuf();
        return text.str();
    }

    engine::Scene& startWithSheet() {
        engine::Scene& scene = startEngine();
        engine::frames().loadSheet("sample.plist");
        return scene;
    }

private:
    /// Four squares: red and green over blue and white.
    void writePicture() {
        Screenshot picture{64, 64, {}};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Row 0 is the top of the picture, matching the way the frame list counts.
                const engine::Colour colour = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
                picture.rgb.insert(picture.rgb.end(), {colour.red, colour.green, colour.blue});
            }
        }
        picture.savePng(options.data / "sample.png");
    }

    TemporaryFolder dataFolder;
};
