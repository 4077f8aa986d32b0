/*
 * Bakes a bitmap font from a sample drawing: reads the style of its text element, swaps that
 * element for the outline of one character after another, and packs the rendered pictures into a
 * single page. The text description is then put together from the style, the places in the atlas
 * and the typeface's metrics. Letters, pictures and places share one order, beginning at the
 * space, so an index stands for the same character in each.
 */
#include "bake/Font.h"

#include <cmath>

#include "bake/Atlas.h"
#include "bake/Drawing.h"
#include "bake/Text.h"
#include "bake/Typeface.h"

namespace bake {
namespace {

constexpr char kFirstLetter = ' ';
constexpr char kLastLetter = '~';

struct Style {
    std::string family;
    int weight;
    double size;
    double spacing;
    double baseline;
    int lineHeight;
};

pugi::xml_node findSample(const Drawing& drawing) {
    const auto sample = drawing.root().select_node(".//text").node();
    if (!sample) throw Fault("a font needs a <text> element");
    return sample;
}

// Must run before renderLetters, which overwrites the height that serves as line height here and
// turns the text element into a path. Family, weight, size and spacing may come from an enclosing
// element, the nearest first; the baseline is read from the text element alone.
Style readStyle(const Drawing& drawing) {
    const pugi::xml_node sample = findSample(drawing);
    const auto inherited = [&](const char* name, const char* fallback) -> std::string {
        for (pugi::xml_node node = sample; node; node = node.parent()) {
            if (const auto attribute = node.attribute(name)) return attribute.value();
        }
        return fallback;
    };
    const std::string weight = inherited("font-weight", "400");
    return {.family = inherited("font-family", ""),
            .weight = static_cast<int>(parseNumber(weight == "bold" ? "700" : weight)),
            .size = parseNumber(inherited("font-size", "missing font-size"), "px"),
            .spacing = parseNumber(inherited("letter-spacing", "0"), "px"),
            .baseline = sample.attribute("y").as_double(),
            .lineHeight = drawing.root().attribute("height").as_int()};
}

/// Each picture has a margin of one line's height to the left of the pen and above the line, for outline and shadow.
std::vector<Trimmed> renderLetters(const Drawing& drawing, const Typeface& face, const Style& style) {
    // With a line height of 20 the canvas is 80 x 60 and its viewBox "-20 -20 80 60". One unit is
    // thus one pixel, and the pen's origin lies at pixel (20, 20).
    const int margin = style.lineHeight;
    setAttribute(drawing.root(), "width", std::to_string(4 * margin));
    setAttribute(drawing.root(), "height", std::to_string(3 * margin));
    setAttribute(drawing.root(), "viewBox", fmt::format("{0} {0} {1} {2}", -margin, 4 * margin, 3 * margin));

    // The handle is fetched once, since no text element is left to find after the renaming.
    // Attributes on the element, such as its fill, stay and apply to the outlines.
    pugi::xml_node shape = findSample(drawing);
    shape.set_name("path");
    shape.remove_children();
    std::vector<Trimmed> pictures;
    // The loop ends with letter at 127, which still fits a signed char.
    for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
        setAttribute(shape, "d", face.outline(letter, style.baseline));
        pictures.push_back(Trimmed::from(drawing.render(1, {1})[0]));
    }
    return pictures;
}

std::string describeLetters(const std::vector<Trimmed>& letters, const Atlas& atlas, const Typeface& face,
                            const Style& style) {
    std::string text = fmt::format("chars count={}\n", letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<char>(kFirstLetter + i);
        const Rect& place = atlas.places[i];
        const Rect& ink = letters[i].area;
        // A space has no ink, and its one-pixel area at the corner would give offsets of minus one
        // line height. For other letters the margin is taken off again: ink at x 22 with a line
        // height of 20 gives xoffset 2.
        const bool blank = letter == ' ';
        text +=
            fmt::format("char id={:d} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        letter, place.x, place.y, place.width, place.height, blank ? 0 : ink.x - style.lineHeight,
                        blank ? 0 : ink.y - style.lineHeight, std::lround(face.advance(letter) + style.spacing));
    }
    return text;
}

// The pairs are collected first because their count goes in front of them. Amounts are whole
// pixels: -0.6 becomes -1, while 0.4 rounds to 0 and is left out.
std::string describeKerning(const Typeface& face) {
    std::vector<std::string> pairs;
    for (char first = kFirstLetter; first <= kLastLetter; ++first) {
        for (char second = kFirstLetter; second <= kLastLetter; ++second) {
            if (const long amount = std::lround(face.kerning(first, second)); amount != 0) {
                pairs.push_back(fmt::format("kerning first={:d} second={:d} amount={}\n", first, second, amount));
            }
        }
    }
    return fmt::format("kernings count={}\n{}", pairs.size(), fmt::join(pairs, ""));
}

void bakeFont(const std::string& name, const std::string& source, JobFiles& files) {
    const Drawing drawing(source, files);
    const Style style = readStyle(drawing);
    const Typeface face(style.family, style.weight, style.size);
    const std::vector<Trimmed> letters = renderLetters(drawing, face, style);
    const Atlas atlas = Atlas::pack(letters);
    // For "ui/gold.fnt" the page is written to "ui/gold.png", but the description names just
    // "gold.png", without the folder.
    const auto page = std::filesystem::path(name).replace_extension(".png");
    const std::string heading = fmt::format(
        "info face=\"{}\" size={} bold=0 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
        "spacing=2,2\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
        "page id=0 file=\"{}\"\n",
        style.family, std::lround(style.size), style.lineHeight, std::lround(style.baseline), atlas.texture.width(),
        atlas.texture.height(), page.filename().string());
    files.write(page.string(), atlas.texture.png());
    files.write(name, heading + describeLetters(letters, atlas, face, style) + describeKerning(face));
}

}  // namespace

Job fontJob(const std::string& name, const std::string& source) {
    // Name and source are captured by value, because the job may run after the caller's strings
    // are gone.
    return {name, source, [=](JobFiles& files) { blaming(source, [&] { bakeFont(name, source, files); }); }};
}

}  // namespace bake
