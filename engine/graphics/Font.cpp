/*
 * Turns a text bitmap-font description into glyph and kerning tables and answers lookups against
 * them. FontCache::load() gets the bytes, readFont() walks them line by line through FontLine, and
 * the page texture is loaded only once the text has been accepted. Parse faults travel as
 * std::runtime_error up to load(), which reports them and caches an empty font, so a bad file is
 * not read again.
 */
#include "engine/graphics/Font.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/base/DataFiles.h"

namespace engine {
namespace {

/// One line of a font file: a kind, then fields as name=value.
class FontLine {
public:
    explicit FontLine(std::string_view line) : text(line) {}

    // Compares the whole first word, so "char" does not match a "chars" line. Without a space
    // find() gives npos and the entire line is the kind.
    bool is(std::string_view kind) const { return text.substr(0, text.find(' ')) == kind; }

    int integer(std::string_view name) const {
        const std::string_view value = after(name);
        int result = 0;
        // The value runs to the end of the line; from_chars() stops at the first character that is
        // no digit, so "12 y=3" gives 12.
        if (std::from_chars(value.data(), value.data() + value.size(), result).ec != std::errc()) fail(name);
        return result;
    }

    float number(std::string_view name) const { return static_cast<float>(integer(name)); }

    std::string_view quoted(std::string_view name) const {
        const std::string_view value = after(name);
        const auto end = value.find('"', 1);
        if (!value.starts_with('"') || end == std::string_view::npos) fail(name);
        return value.substr(1, end - 1);
    }

private:
    std::string_view after(std::string_view name) const {
        // The leading space keeps a name from matching the tail of a longer one, as "x" would in
        // "max=".
        const std::string marker = ' ' + std::string(name) + '=';
        const auto start = text.find(marker);
        if (start == std::string_view::npos) fail(name);
        return text.substr(start + marker.size());
    }

    [[noreturn]] static void fail(std::string_view name) {
        throw std::runtime_error("a line has no valid \"" + std::string(name) + "\"");
    }

    std::string_view text;
};

Ref<Font> readFont(std::string_view file, const std::string& bytes) {
    auto font = make<Font>();
    std::filesystem::path pageFile;
    int linesOwed = 0;  // of the characters and kernings that the file has announced
    std::istringstream lines(bytes);
    for (std::string text; std::getline(lines, text);) {
        const FontLine line(text);
        if (line.is("common")) {
            font->lineHeight = line.number("lineHeight");
        } else if (line.is("page")) {
            if (!pageFile.empty()) throw std::runtime_error("more than one page");
            pageFile = std::filesystem::path(file).replace_filename(line.quoted("file"));
        } else if (line.is("chars") || line.is("kernings")) {
            linesOwed = std::max(line.integer("count"), 0);
        } else if (line.is("char")) {
            --linesOwed;
            font->glyphs[line.integer("id")] = {
                .source = {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                .offset = {line.number("xoffset"), line.number("yoffset")},
                .advance = line.number("xadvance")};
        } else if (line.is("kerning")) {
            --linesOwed;
            font->kernings[{line.integer("first"), line.integer("second")}] = line.number("amount");
        }
    }
    if (pageFile.empty() || font->glyphs.empty()) throw std::runtime_error("not a text bitmap font");
    // Lines beyond the announced count take it below zero, which is accepted.
    if (linesOwed > 0) throw std::runtime_error("it is cut short");

    font->page = textures().load(pageFile.string());
    // Without its picture the filled tables are dropped for a fresh empty font, so no caller meets
    // glyphs with a null page.
    if (!font->page) return make<Font>();
    font->page->smoothWhenShrunk();
    return font;
}

int codeOf(char character) {
    // Plain char may be signed: byte 0xE9 would become -23 and miss the glyph with id 233.
    return static_cast<unsigned char>(character);
}

}  // namespace

const Font::Glyph* Font::glyph(char character) const {
    const auto found = glyphs.find(codeOf(character));
    return found == glyphs.end() ? nullptr : &found->second;
}

float Font::kerning(char first, char second) const {
    const auto found = kernings.find({codeOf(first), codeOf(second)});
    return found == kernings.end() ? 0 : found->second;
}

float Font::measure(std::string_view line) const {
    float width = 0;
    char previous = 0;
    for (const char character : line) {
        // A character without a glyph adds no width, yet still becomes the previous one for
        // kerning. Advances of 10 and 12 with a kerning of -2 measure 20.
        if (const Glyph* shape = glyph(character)) width += kerning(previous, character) + shape->advance;
        previous = character;
    }
    return width;
}

Ref<Font> FontCache::load(std::string_view file) {
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    auto font = make<Font>();
    try {
        // When readFont() throws, the assignment never happens and the font stays empty.
        if (const auto bytes = dataFiles().read(file)) font = readFont(file, *bytes);
    } catch (const std::runtime_error& fault) {
        dataFiles().reportFault(file, fault.what());
    }
    loaded.emplace(file, font);
    return font;
}

}  // namespace engine
