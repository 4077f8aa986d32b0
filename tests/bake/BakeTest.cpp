/*
 * Runs whole bakes over small drawings and checks the files that come out. Each test draws its SVG
 * sources, passes a manifest to bake() and then looks at the faults and baked names it returns, or
 * at the sheets, pictures and fonts written. The expected numbers follow from a canvas of 20 by 10
 * units, drawn at one pixel per unit for the plain output and two for the -hd one. Later steps
 * within a test often rely on what earlier bakes left behind.
 */
#include <gmock/gmock.h>
#include <stb_image.h>

#include <array>
#include <cstdio>
#include <memory>

#include "Workshop.h"
#include "bake/Drawing.h"
#include "bake/Manifest.h"
#include "bake/Text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Rgba = std::array<int, 4>;

class Bake : public Workshop {
protected:
    void draw(const std::string& file, const std::string& content) const {
        write(file, "<svg width='20' height='10'>" + content + "</svg>");
    }

    std::string property(const std::string& sheet, const std::string& frame, const std::string& key) const {
        // A frame's key is followed by its dictionary, so the first match after it is that frame's
        // own value, provided the frame has the key. The same query reads the metadata block.
        const auto query = fmt::format("//key[.='{}']/following::key[.='{}']/following-sibling::*", frame, key);
        return parseXml(sheet, readFile(output(sheet + ".plist"))).select_node(query.c_str()).node().text().get();
    }

    Rgba pixel(const std::string& file, int x, int y) const {
        int width = 0, height = 0, channels = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load(output(file).c_str(), &width, &height, &channels, 4), stbi_image_free);
        // A Fault with the file and the position fails the test clearly, where reading on would
        // leave the buffer.
        if (!pixels || x >= width || y >= height) throw Fault("{} has no pixel at {}, {}", file, x, y);
        const stbi_uc* at = pixels.get() + 4 * (y * width + x);
        return {at[0], at[1], at[2], at[3]};
    }
};

TEST_F(Bake, FramesAreTrimmedSharedAndDescribedAtBothSizes) {
    // The box is 4 by 2 and stands at x = 2 in dot09, at 0 s, and at x = 12 in dot10, at 1 s.
    draw("dot.svg",
         "<rect x='2' y='1' width='4' height='2'><animate attributeName='x' values='2;12' dur='1s'/></rect>");
    ASSERT_THAT(bake("sheet s\n dot{09..10} dot.svg step=1\n big dot.svg scale=2 hd=big-hd").faults, IsEmpty());

    // The ink covers 2 to 6 across and 1 to 3 down; one clear pixel on each side makes it 1 to 7
    // and 0 to 4.
    EXPECT_EQ(property("s", "dot09", "sourceColorRect"), "{{1,0},{6,4}}");
    // From the centre of the canvas (10, 5) to that of the trimmed box (4, 2), with y pointing up:
    // -6 and 3.
    EXPECT_EQ(property("s", "dot09", "offset"), "{-6,3}");
    EXPECT_EQ(property("s", "dot10", "offset"), "{4,3}");
    // Both frames have the same pixels after trimming, so they share one place in the sheet.
    EXPECT_EQ(property("s", "dot10", "frame"), property("s", "dot09", "frame"));
    EXPECT_EQ(property("s-hd", "dot10", "offset"), "{8,6}");
    EXPECT_EQ(property("s-hd", "big-hd", "sourceSize"), "{80,40}");
    EXPECT_EQ(property("s-hd", "metadata", "textureFileName"), "s-hd.png");
}

TEST_F(Bake, HeldRepeatedAndCoarseFramesSavePixelsAndKeepTheirSize) {
    draw("bar.svg", "<rect width='20' height='10'><animate attributeName='width' values='20;10' dur='5s'/></rect>");
    // hold=2 shows each pose for two frames and cycle=4 starts again after four, so frames 0, 1, 4
    // and 5 are alike. density=1 stores the -hd pixels at half their usual resolution.
    ASSERT_THAT(bake("sheet s\n bar{0..5} bar.svg step=1 hold=2 cycle=4 density=1").faults, IsEmpty());

    const auto place = [this](int number) { return property("s-hd", fmt::format("bar{}", number), "frame"); };
    EXPECT_EQ(place(1), place(0));
    EXPECT_NE(place(2), place(0));
    EXPECT_EQ(place(4), place(0));
    // At 2 s the bar is 20 - 2 * 10 / 5 = 16 wide, and a clear column on its right makes 17. The
    // canvas edge leaves no room for one elsewhere.
    EXPECT_THAT(place(2), HasSubstr("{17,10}"));
    // The descriptions stay in -hd pixels, twice the 17 by 10 stored. The centre then lies at 17
    // of 40, which gives the offset of -3 below.
    EXPECT_EQ(property("s-hd", "bar2", "sourceColorRect"), "{{0,0},{34,20}}");
    EXPECT_EQ(property("s-hd", "bar2", "offset"), "{-3,0}");
    EXPECT_EQ(property("s-hd", "bar2", "sourceSize"), "{40,20}");
}

TEST_F(Bake, ATileIsSurroundedByItsOwnEdgeInStraightAlpha) {
    draw("tile.svg", "<rect width='20' height='10' fill='red' opacity='.2'/>");
    bake("sheet s\n tile tile.svg");
    EXPECT_EQ(property("s", "tile", "frame"), "{{1,1},{20,10}}");
    // The corner lies outside the tile's frame and repeats its nearest pixel. Opacity .2 gives an
    // alpha of 51, while red stays 255 because it is not multiplied by alpha.
    EXPECT_EQ(pixel("s.png", 0, 0), (Rgba{255, 0, 0, 51}));
    // The opposite corner: the frame starts at 1, 1 and is 20 by 10, so its border lies at 21 and
    // 11.
    EXPECT_EQ(pixel("s.png", 21, 11), (Rgba{255, 0, 0, 51}));
}

TEST_F(Bake, BorrowedPartsKeepTheirOwnIds) {
    // Both files have a #box. The one inside #part must still mean the lime box of this file after
    // #part is borrowed by the car.
    draw("kit/parts.svg", "<rect id='box' width='5' height='5' fill='lime'/><use id='part' href='#box' x='5'/>");
    draw("cars/car.svg",
         "<rect id='box' width='5' height='5'/>"
         "<g fill='blue'><svg id='one' x='50' width='10' height='5'>"
         "<use href='#box'/><use href='../kit/parts.svg#part'/></svg></g>");
    ASSERT_THAT(bake("picture p.png cars/car.svg#one").faults, IsEmpty());
    // The left half is the car's own box, blue through the group around #one although only #one is
    // pictured.
    EXPECT_EQ(pixel("p.png", 2, 2), (Rgba{0, 0, 255, 255}));
    // Pixel 19, 9 at double size is 9.5, 4.5 in units, inside the borrowed box that starts at x =
    // 5.
    EXPECT_EQ(pixel("p-hd.png", 19, 9), (Rgba{0, 255, 0, 255}));
}

TEST_F(Bake, OnlyWhatAChangeReachesIsBakedAgain) {
    draw("part.svg", "<rect id='box' width='5' height='5'/>");
    draw("a.svg", "<use href='part.svg#box'/>");
    draw("b.svg", "");
    const std::string sheetA = "sheet a\n frame a.svg\n";
    // No line break at the end, so that the option added further down lands on the frame line of
    // sheet b.
    const std::string both = sheetA + "sheet b\n frame b.svg";
    EXPECT_THAT(bake(both).baked, ElementsAre("a", "b"));
    EXPECT_THAT(bake(both).baked, IsEmpty());

    // Sheet a uses this file only through a.svg, which itself stays the same, so the change has to
    // be followed through the reference.
    draw("part.svg", "<rect id='box' width='6' height='5'/>");
    EXPECT_THAT(bake(both).baked, ElementsAre("a"));
    // A lost output is reason enough to bake again, even with unchanged sources.
    fs::remove(output("b-hd.png"));
    EXPECT_THAT(bake(both).baked, ElementsAre("b"));
    EXPECT_THAT(bake(both + " scale=2").baked, ElementsAre("b"));

    // Sheet b has left the manifest, so its old output must go while that of a stays.
    bake(sheetA);
    EXPECT_FALSE(fs::exists(output("b.plist")));
    EXPECT_TRUE(fs::exists(output("a.plist")));
}

TEST_F(Bake, ABrokenSourceFailsByNameUntilItIsMended) {
    const std::string manifest = "sheet s\n frame a.svg";
    // The line break in the content puts the unclosed tag on the second line of the file, after
    // the opening svg tag.
    for (const auto& [content, fault] : {std::pair{"\n<g>", "a.svg:2"},
                                         {"<use href='#nothing'/>", "no #nothing"},
                                         {"<g fill='url(gone.svg#paint)'/>", "gone.svg"}}) {
        draw("a.svg", content);
        // The second attempt changes nothing, and shows that a failed sheet is not remembered as
        // done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(bake(manifest).faults, ElementsAre(AllOf(HasSubstr("a.svg"), HasSubstr(fault))));
        }
    }
    draw("a.svg", "");
    EXPECT_THAT(bake(manifest).baked, ElementsAre("s"));
}

TEST_F(Bake, AMistakeInTheManifestNamesItsLine) {
    for (const char* line : {" one a.svg", " two a.svg size=2", " two a.svg step=fast", "two a.svg", " two"}) {
        EXPECT_THAT([&] { bake(std::string("sheet s\n one a.svg\n") + line); },
                    ThrowsMessage<Fault>(HasSubstr("manifest.txt:3")))
            << line;
    }
}

TEST_F(Bake, LettersStandOnTheBaselineAndAreKerned) {
    // The drawing sets the metrics: its height of 36 becomes the line height, and the text's y of
    // 27 the baseline.
    draw("font.svg",
         "<svg id='f' width='99' height='36'><text y='27' font-family='League Spartan' font-size='32'/></svg>");
    ASSERT_THAT(bake("font f.fnt font.svg#f").faults, IsEmpty());
    const std::string font = readFile(output("f.fnt"));
    // 95 is the number of printable ASCII characters, 32 to 126. The pair 65 and 86 is "AV", which
    // must move closer together.
    EXPECT_THAT(font, AllOf(HasSubstr("lineHeight=36 base=27"), HasSubstr("chars count=95"),
                            HasSubstr("kerning first=65 second=86 amount=-")));

    int height = 0, top = 0;
    const std::string letterH = font.substr(font.find("char id=72"));
    // Skipped fields do not count as conversions, so 2 means that both the height and the yoffset
    // were read.
    ASSERT_EQ(std::sscanf(letterH.c_str(), "char id=72 %*s %*s %*s height=%d %*s yoffset=%d", &height, &top), 2);
    EXPECT_EQ(top + height, 27 + 1);  // One clear row lies below the ink.
}

}  // namespace
}  // namespace bake
