/*
 * Draws small scenes through the engine and compares single pixels of a screenshot with colours
 * worked out by hand. The fixture builds on a data set of flat colours, so a wrong position, order
 * or blend shows up as a wrong colour at a probe. Probes are in screen pixels with y counted
 * upwards, while frames in a sheet are counted from the top left of the picture. Most tests place
 * nodes and then call expectPixels(); those on caches also look at the frame list and the log.
 */
#include <png.h>

#include <cstdio>

#include "engine/graphics/Renderer.h"
#include "tests/engine/SampleData.h"

using namespace engine;

namespace {

class Drawing : public SampleDataTest {
protected:
    struct Probe {
        int x;
        int y;
        Colour colour;
    };

    void expectPixels(std::initializer_list<Probe> probes, int tolerance = 0) {
        // One screenshot serves all the probes, so they describe the same moment.
        const Screenshot shot = host->screenshot();
        for (const auto& [x, y, colour] : probes) {
            const Colour found = shot.pixel(x, y);
            // The channel that is furthest off decides, so a tolerance of 2 allows each of the
            // three to differ by 2.
            const int error = std::max({std::abs(found.red - colour.red), std::abs(found.green - colour.green),
                                        std::abs(found.blue - colour.blue)});
            EXPECT_LE(error, tolerance) << "at " << x << ", " << y << " is " << testing::PrintToString(found);
        }
    }

    /// A scene of one colour.
    static Ref<Scene> sceneOf(std::string_view frame) {
        auto scene = make<Scene>();
        // A frame of 20 by 20 becomes 800 by 800, which covers the screen of 480 by 320 from its
        // middle. The sheet must be loaded before this is called.
        scene->add(make<Sprite>(frame), {.at = Point{240, 160}, .scale = 40});
        return scene;
    }
};

// The child at (20, 10) is placed from its parent's lower left corner (140, 40), so it covers x
// from 150 to 170. Behind the parent, it shows at 165 but not at 155. The last pair tests that a
// hidden parent hides its child: (192, 42) lies within both squares and stays black.
TEST_F(Drawing, OrdersByZThenByAgeWithNegativeZBehindTheParent) {
    Scene& scene = startWithSheet();
    scene.add(make<Sprite>("red"), {.at = Point{50, 50}, .z = 2});
    scene.add(make<Sprite>("green"), {.at = Point{50, 50}, .z = 1});
    scene.add(make<Sprite>("red"), {.at = Point{100, 50}});
    scene.add(make<Sprite>("green"), {.at = Point{100, 50}});
    scene.add(make<Sprite>("red"), {.at = Point{150, 50}})->add(make<Sprite>("green"), {.at = Point{20, 10}, .z = -1});
    scene.add(make<Sprite>("red"), {.at = Point{200, 50}, .visible = false})->add(make<Sprite>("green"));

    expectPixels({{50, 50, kRed}, {100, 50, kGreen}, {155, 50, kRed}, {165, 50, kGreen}, {192, 42, kBlack}});
}

// The square of 40 pixels hangs from its lower left corner at (100, 100). A quarter turn clockwise
// swings it below that point, to x from 100 to 140 and y from 60 to 100.
TEST_F(Drawing, ASpriteIsPlacedAndTurnedClockwiseAboutItsAnchor) {
    startWithSheet().add(make<Sprite>("red"),
                         {.at = Point{100, 100}, .anchor = Point{0, 0}, .scale = 2, .rotation = 90});
    expectPixels({{101, 98, kRed}, {138, 61, kRed}, {110, 102, kBlack}, {98, 90, kBlack}, {142, 90, kBlack}});
}

// The position is not shifted by the anchor; scaling merely keeps the layer's middle, (240, 160),
// in place. The layer's own origin therefore lands at 120 + 240 - 120 = 240 and 90 + 160 - 80 =
// 170, and the square shrinks to 10 pixels.
TEST_F(Drawing, ALayersAnchorIsOnlyItsPivot) {
    Layer* layer = startWithSheet().add(make<Layer>(), {.at = Point{120, 90}, .scale = 0.5f});
    layer->init();
    layer->add(make<Sprite>("red"), {.anchor = Point{0, 0}});
    expectPixels({{240, 170, kRed}, {249, 179, kRed}, {239, 170, kBlack}, {240, 169, kBlack}, {250, 175, kBlack}});
}

// The anchor puts the pivot at (240, 0). If the scale came first, the camera's shift of 1000 would
// not be halved, and x would be 240 + 430 - 1000 = -330, far off the screen.
TEST_F(Drawing, TheCameraShiftsBeforeTheScale) {
    Layer* layer = startWithSheet().add(make<Layer>(), {.anchor = Point{0.5f, 0}, .scale = 0.5f});
    layer->init();
    layer->camera() = {.eye = {1000, 200, 40}, .centre = {1000, 200, 0}};
    layer->add(make<Sprite>("red"), {.at = Point{1100, 360}, .anchor = Point{0, 0}});
    // (240 + (1100 - 1000 - 240) / 2, (360 - 200) / 2)
    expectPixels({{170, 80, kRed}, {179, 89, kRed}, {169, 80, kBlack}, {170, 79, kBlack}, {180, 85, kBlack}});
}

TEST_F(Drawing, TrimmedAndRotatedFramesComeOutWholeInBothListFormats) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNewerKeys{
        {{"frame", "textureRect"},
         {"offset", "spriteOffset"},
         {"rotated", "textureRotated"},
         {"sourceSize", "spriteSourceSize"}}};
    std::string newer = readFile("sample.plist");
    for (const auto& [older, renamed] : kNewerKeys) {
        // The closing tag is part of the search, so "frame" does not match "frames". The search
        // goes on from at + 1, because an occurrence that is kept would otherwise be found again
        // for ever.
        const std::string key = fmt::format("<key>{}</key>", older);
        for (auto at = newer.find(key); at != std::string::npos; at = newer.find(key, at + 1)) {
            // A frame may be named like a property.
            if (newer.compare(at + key.size(), 6, "<dict>") != 0) {
                newer.replace(at, key.size(), fmt::format("<key>{}</key>", renamed));
            }
        }
    }
    writeFile("newer.plist", newer);

    Scene& scene = startEngine();
    for (const char* sheet : {"sample.plist", "newer.plist"}) {
        SCOPED_TRACE(sheet);
        frames().loadSheet(sheet);
        // The size is that of the untrimmed picture. The 20 pixels that are left have their middle
        // at (100 + 10, 100 - 5), so they cover x from 100 to 120 and y from 85 to 105.
        EXPECT_EQ(scene.add(make<Sprite>("trimmed"), {.at = Point{100, 100}})->contentSize(), (Size{60, 40}));
        scene.add(make<Sprite>("rotated"), {.at = Point{200, 100}});

        expectPixels({{100, 85, kRed}, {119, 104, kRed}, {99, 95, kBlack}, {110, 105, kBlack}});
        // Turned back anticlockwise, the sheet's top right is the frame's top left.
        expectPixels({{185, 105, kGreen}, {215, 105, kWhite}, {185, 95, kRed}, {215, 95, kBlue}, {200, 112, kBlack}});
        scene.removeAllChildren();
        // Unloading makes sure that the second round takes its frames from the second list.
        frames().unloadSheet(sheet);
    }
}

TEST_F(Drawing, ALabelCoversTheSamePixelsAtBothContentScales) {
    for (const int scale : {1, 2}) {
        options.width = 480 * scale;
        options.height = 320 * scale;
        Label* label = startEngine().add(make<Label>("RW", "sample.fnt"), {.anchor = Point{0, 0}});
        // The font is 40 by 24 pixels for these two letters, whatever the scale, so at scale 2 the
        // label measures 20 by 12 units. The glyphs start 4 pixels below the top of the line,
        // which leaves row 20 black.
        EXPECT_EQ(label->contentSize(), (Size{40.0f / scale, 24.0f / scale}));
        expectPixels({{0, 0, kRed}, {19, 19, kRed}, {39, 19, kWhite}, {40, 10, kBlack}, {10, 20, kBlack}});
        // The colour multiplies that of the glyph, so the white W turns green.
        label->setColour(kGreen);
        expectPixels({{30, 10, kGreen}});
    }
}

TEST_F(Drawing, LabelsBreakWrapKernAndAlign) {
    Scene& scene = startEngine();
    // W advances by 20, the kerning takes back 4, and R adds 20, which makes 36.
    EXPECT_EQ(make<Label>("WR", "sample.fnt")->contentSize(), (Size{36, 24}));
    EXPECT_EQ(make<Label>("R\n\nRR", "sample.fnt")->contentSize(), (Size{40, 72}));
    // "R R" is 50 wide and a third R would make 80, over the limit of 60, so the line breaks
    // there. "RRRR" does not fit beside that third R either and gets a line to itself. A single
    // word is not split, so the label is 80 wide and three lines of 24 high.
    EXPECT_EQ(make<Label>("R R R RRRR", "sample.fnt", 60)->contentSize(), (Size{80, 72}));

    scene.add(make<Label>("W\nRRR", "sample.fnt", 0, Align::centre), {.anchor = Point{0, 0}});
    scene.add(make<Label>("W\nRRR", "sample.fnt"), {.at = Point{100, 0}, .anchor = Point{0, 0}});
    // The upper line covers y from 24 to 44. Centred in a width of 60, the W lies at x from 20 to
    // 40; in the second label it starts at the left edge, 100.
    expectPixels({{10, 34, kBlack}, {30, 34, kWhite}, {50, 34, kBlack}, {110, 34, kWhite}, {130, 34, kBlack}});
}

// Place and scale turn the corners into (110, 120) and (310, 220), but the line stays 4 pixels
// wide. The probe at (110, 150) is on the edge from the last corner back to the first, and the one
// at (200, 170) shows that the inside is not filled.
TEST_F(Drawing, AnOutlineIsAClosedLineOfItsWidthInPixels) {
    struct Outline : Node {
        void draw() override {
            constexpr std::array<Point, 4> kCorners{{{50, 50}, {150, 50}, {150, 100}, {50, 100}}};
            renderer().drawOutline(kCorners, 4);
        }
    };
    startEngine().add(make<Outline>(), {.at = Point{10, 20}, .scale = 2});
    expectPixels({{110, 150, kWhite},
                  {310, 150, kWhite},
                  {200, 120, kWhite},
                  {200, 221, kWhite},
                  {200, 170, kBlack},
                  {200, 224, kBlack},
                  {105, 150, kBlack}});
}

TEST_F(Drawing, AProgressBarUncoversItsFrameFromTheMidpoint) {
    Scene& scene = startWithSheet();
    ProgressBar* bar = scene.add(make<ProgressBar>("rotated", Point{0, 0}, Point{1, 0}), {.at = Point{200, 100}});
    // A quarter of 40 columns leaves x from 180 to 190 visible, at full height.
    bar->setPercentage(25);
    expectPixels({{189, 105, kGreen}, {189, 95, kRed}, {190, 105, kBlack}});
    // A value above 100 counts as 100, so the bar ends at 220.
    bar->setPercentage(280);
    expectPixels({{219, 105, kWhite}, {220, 105, kBlack}});
}

TEST_F(Drawing, AFadeGoesThroughBlackAndACrossFadeMixes) {
    startWithSheet();
    director().replaceScene(sceneOf("red"));
    // Lets the red scene take the stage before the next replacement is asked for.
    host->frame();

    director().replaceScene(sceneOf("green"), Transition::fade(2));
    // Each half of the fade takes one second. After 0.5 seconds red is at half, at 1 the screen is
    // black, at 1.5 green is at half, and at 2 the fade is over.
    for (const Colour expected : {Colour{128, 0, 0}, kBlack, Colour{0, 128, 0}, kGreen}) {
        host->wait(0.5);
        expectPixels({{5, 5, expected}}, 2);
    }
    EXPECT_FALSE(director().isInTransition());

    director().runningScene()->add(make<Sprite>("red"), {.at = Point{100, 20}});
    director().replaceScene(sceneOf("red"), Transition::crossFade(1));
    host->wait(0.25);
    // A quarter of the way, the mix is 255 / 4 = 64 of red and 191 of green. Where both scenes are
    // red, the pixel has to stay fully red, so mixing must not darken it.
    expectPixels({{100, 300, {64, 191, 0}}, {100, 20, kRed}}, 2);
}

// Neighbours alternate between two frames, so the batch must hold across frames as long as the
// picture is the same.
TEST_F(Drawing, AThousandSpritesOfOneSheetAreOneDrawCall) {
    Scene& scene = startWithSheet();
    for (int i = 0; i < 1000; ++i) scene.add(make<Sprite>(i % 2 ? "red" : "green"), {.at = Point{i * 0.4f, 100}});
    host->draw();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

// The game is drawn at half size into 240 by 160 pixels. The square would reach from x = 100 to
// 140, so black at 119 shows that it is cut at the edge of the area. The clear colour is confined
// to the area too.
TEST_F(Drawing, BarsBesideTheGameAreaStayBlack) {
    startWithSheet().add(make<Sprite>("red"), {.scale = 4});
    renderer().setClearColour(0, 0, 1);
    renderer().setSurface({480, 320}, {120, 80, 240, 160});
    expectPixels({{119, 85, kBlack}, {120, 85, kRed}, {359, 239, kBlue}, {360, 200, kBlack}});
}

/// A picture of three stripes, each as tall as a band of rows that the reader decodes at once, or less.
struct PngKind {
    const char* name;
    int colourType;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
};

// The rows are written from the top down. On the screen, with the picture's foot at 0, the stripes
// cover y from 66 to 129, from 2 to 65, and 0 to 1.
constexpr std::array kStripeRows{64, 64, 2};
constexpr std::array kStripeColours{kRed, kBlue, kGreen};
constexpr std::array kStripeGreys{255, 96, 200};
/// Of the last stripe, where the picture has alpha.
constexpr int kHalfClear = 128;

// Builds each stripe as one pixel, repeats it along a row and repeats the row down the stripe. A
// palette type carries the colour bit but not the alpha bit, so it counts as neither grey nor
// hasAlpha here; its transparency is written as a table beside the palette.
void writePng(const std::filesystem::path& file, const PngKind& kind) {
    constexpr int kWidth = 16;
    const bool isGrey = !(kind.colourType & PNG_COLOR_MASK_COLOR);
    const bool isPalette = kind.colourType == PNG_COLOR_TYPE_PALETTE;
    const bool hasAlpha = kind.colourType & PNG_COLOR_MASK_ALPHA;
    std::vector<std::vector<png_byte>> rows;
    for (std::size_t stripe = 0; stripe < kStripeRows.size(); ++stripe) {
        const Colour colour = kStripeColours[stripe];
        std::vector<png_byte> pixel;
        if (isPalette) {
            pixel = {static_cast<png_byte>(stripe)};
        } else if (isGrey) {
            pixel = {static_cast<png_byte>(kStripeGreys[stripe])};
        } else {
            pixel = {colour.red, colour.green, colour.blue};
        }
        if (hasAlpha) pixel.push_back(stripe == 2 ? kHalfClear : 255);
        // Sixteen bits big-endian, with the low byte as the high one.
        if (kind.bitDepth == 16) {
            // Doubles each byte in place; the step of 2 skips the pair just made, and the size is
            // read again as the pixel grows. 128 becomes 128 * 257 of 65535, exactly the same
            // share as 128 of 255.
            for (std::size_t at = 0; at < pixel.size(); at += 2) pixel.insert(pixel.begin() + at, pixel[at]);
        }
        std::vector<png_byte> row;
        for (int x = 0; x < kWidth; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
        rows.insert(rows.end(), kStripeRows[stripe], row);
    }

    FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, kWidth, static_cast<png_uint_32>(rows.size()), kind.bitDepth, kind.colourType,
                 kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (isPalette) {
        std::array<png_color, 3> palette{};
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = {kStripeColours[i].red, kStripeColours[i].green, kStripeColours[i].blue};
        }
        png_set_PLTE(png, info, palette.data(), palette.size());
        const std::array<png_byte, 3> alphas{255, 255, kHalfClear};
        png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
    }
    std::vector<png_bytep> pointers;
    pointers.reserve(rows.size());
    for (auto& row : rows) pointers.push_back(row.data());
    // libpng keeps these pointers and does not copy the pixels, so rows and pointers must stay
    // unchanged until png_write_png() has returned.
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

TEST_F(Drawing, EveryKindOfPngShowsItsColoursPremultiplied) {
    const std::array kinds{
        PngKind{"rgb", PNG_COLOR_TYPE_RGB},
        PngKind{"rgba", PNG_COLOR_TYPE_RGBA},
        PngKind{"grey", PNG_COLOR_TYPE_GRAY},
        PngKind{"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA},
        PngKind{"palette", PNG_COLOR_TYPE_PALETTE},
        PngKind{"rgba16", PNG_COLOR_TYPE_RGBA, 16},
        PngKind{"interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7},
    };
    Scene& scene = startEngine();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const PngKind& kind = kinds[i];
        SCOPED_TRACE(kind.name);
        const std::string file = fmt::format("{}.png", kind.name);
        writePng(options.data / file, kind);
        scene.add(make<Sprite>(textures().load(file)), {.at = Point{i * 20.0f, 0}, .anchor = Point{0, 0}});

        const bool isGrey = !(kind.colourType & PNG_COLOR_MASK_COLOR);
        const bool hasAlpha = kind.colourType & PNG_COLOR_MASK_ALPHA || kind.colourType == PNG_COLOR_TYPE_PALETTE;
        // Gives the colour expected over black. Half-clear green is 255 * 128 / 255 = 128, and
        // grey 200 becomes 100. The first two stripes are opaque, and kinds without alpha show the
        // third at full strength.
        const auto shown = [&](std::size_t stripe) {
            const auto grey = static_cast<std::uint8_t>(kStripeGreys[stripe]);
            const Colour colour = isGrey ? Colour{grey, grey, grey} : kStripeColours[stripe];
            if (stripe < 2 || !hasAlpha) return colour;
            const auto half = [](std::uint8_t channel) {
                return static_cast<std::uint8_t>(channel * kHalfClear / 255);
            };
            return Colour{half(colour.red), half(colour.green), half(colour.blue)};
        };
        // Pictures are 16 wide and stand 20 apart, so this is a column in the middle of the
        // picture.
        const int x = static_cast<int>(i) * 20 + 8;
        expectPixels({{x, 100, shown(0)}, {x, 30, shown(1)}, {x, 0, shown(2)}}, 2);
    }
}

using Caches = Drawing;

// Both sheets have a "red", 20 wide in the first and 8 in the second. Unloading the first must not
// take away the name that the second now holds, while "green", which the second lacks, has to go.
TEST_F(Caches, TheSheetLoadedLastWinsAndUnloadingLeavesTheOthers) {
    writeSheet("other.plist", {{"red", entry("{{2,2},{8,8}}", "{0,0}", "{8,8}")}});
    startWithSheet();
    frames().loadSheet("other.plist");
    EXPECT_EQ(frames().find("red")->size.width, 8);
    frames().unloadSheet("sample.plist");
    EXPECT_EQ(frames().find("red")->size.width, 8);
    EXPECT_FALSE(frames().contains("green"));
}

// The sprite itself must keep alive the frame and picture that it draws.
TEST_F(Caches, ASpriteKeepsWhatTheCachesDrop) {
    startWithSheet().add(make<Sprite>("red"), {.at = Point{50, 50}});
    frames().unloadSheet("sample.plist");
    textures().remove("sample.png");
    expectPixels({{50, 50, kRed}});
}

TEST_F(Caches, ABadFileIsReportedOnceAndDrawsNothing) {
    std::filesystem::copy(options.data / "sample.png", options.data / "cut.png");
    // Sixty bytes hold the signature and the header chunk, 8 + 25, but not the whole picture, so
    // the size can be read and decoding fails later.
    std::filesystem::resize_file(options.data / "cut.png", 60);
    writeFile("cut.plist", "<plist><dict><key>frames</key><dict><key>a</key>");
    writeSheet("garbled.plist", {{"a", entry("{{2,x},{8,8}}")}});
    writeFile("cut.fnt", "common lineHeight=24\npage id=0 file=\"sample.png\"\nchar id=82 x=2 y");
    // The list announces two characters and has one; the R that the label needs is there, yet the
    // font must count as bad.
    writeFile("short.fnt",
              "common lineHeight=24\npage id=0 file=\"sample.png\"\nchars count=2\n"
              "char id=82 x=2 y=2 width=20 height=20 xoffset=0 yoffset=4 xadvance=20\n");
    Scene& scene = startEngine();

    // The second round asks for the same names again, so a failure has to be remembered for each
    // to be logged once.
    for (int round = 0; round < 2; ++round) {
        for (const char* file : {"cut.png", "absent.png", "../sample.png"})
            scene.add(make<Sprite>(textures().load(file)));
        for (const char* file : {"cut.plist", "garbled.plist", "absent.plist"}) frames().loadSheet(file);
        for (const char* file : {"cut.fnt", "short.fnt", "absent.fnt"}) scene.add(make<Label>("RR", file));
        scene.add(make<Sprite>("no such frame"));
    }

    for (const char* name : {"cut.png: ", "absent.png: ", "../sample.png: ", "cut.plist: ", "garbled.plist: ",
                             "absent.plist: ", "cut.fnt: ", "short.fnt: ", "absent.fnt: ", "no such frame: "}) {
        EXPECT_EQ(logged(name), 1) << name;
    }
    // Five of the ten names were written as files above; the count matches the other five, each
    // counted once over both rounds.
    EXPECT_EQ(dataFiles().missingCount(), 5);
    expectPixels({{0, 0, kBlack}});
}

}  // namespace
