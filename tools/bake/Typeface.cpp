/*
 * Finds an installed font through fontconfig and reads its measures and outlines with
 * stb_truetype. The constructor loads the whole file and works out one scale, which the other
 * methods use to turn font units into pixels.
 */
#include "bake/Typeface.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

#include "bake/Job.h"
#include "bake/Text.h"

namespace bake {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The string found belongs to the pattern, so it is copied before the pattern can go. A null
// pattern or a missing property gives an empty string.
std::string textOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = pattern && FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(text) : "";
}

std::string findFontFile(const std::string& family, int weight) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    // Fontconfig offers its closest font when the family is missing, so a match alone proves
    // nothing and the names must be compared.
    if (textOf(match, FC_FAMILY) != family) throw Fault("the font family \"{}\" is not installed", family);
    return textOf(match, FC_FILE);
}

}  // namespace

Typeface::Typeface(const std::string& family, int weight, double size)
    : bytes_(readFile(findFontFile(family, weight))) {
    // The font info keeps pointers into these bytes rather than a copy, so `bytes_` must stay
    // unchanged as long as `font_` is used.
    if (stbtt_InitFont(&font_, reinterpret_cast<const unsigned char*>(bytes_.data()), 0) == 0) {
        throw Fault("cannot read the font \"{}\"", family);
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(size));
}

double Typeface::advance(char letter) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font_, letter, &advance, nullptr);
    return advance * scale_;
}

double Typeface::kerning(char first, char second) const {
    return stbtt_GetCodepointKernAdvance(&font_, first, second) * scale_;
}

std::string Typeface::outline(char letter, double baseline) const {
    // Font units count upwards and SVG downwards, hence the subtraction: with the baseline at 20,
    // a point 5 pixels above it lands at 15.
    const auto point = [&](int x, int y) { return fmt::format(" {:.3f} {:.3f}", x * scale_, baseline - y * scale_); };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font_, letter, &vertices);
    std::string path;
    for (const stbtt_vertex& vertex : std::span(vertices, static_cast<size_t>(count))) {
        // A move starts a new contour, so the one before it is closed first; the last is closed on
        // return. A letter without a shape, such as a space, gives an empty path.
        if (vertex.type == STBTT_vmove) path += path.empty() ? "M" : "ZM";
        if (vertex.type == STBTT_vline) path += "L";
        if (vertex.type == STBTT_vcurve) path += "Q" + point(vertex.cx, vertex.cy);
        if (vertex.type == STBTT_vcubic) path += "C" + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1);
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(&font_, vertices);
    return path.empty() ? path : path + "Z";
}

}  // namespace bake
