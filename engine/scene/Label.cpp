/*
 * Arranges text as a list of placed glyphs and draws them from the font's page. layOut() runs at
 * construction and when the text changes: it splits the text into lines, measures them in the
 * font's pixels and stores the results divided by the content scale. A new content scale or font
 * therefore has no effect on a label until its text changes.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Where to break a paragraph so that its first line fits; a single word is never split.
std::size_t breakPosition(std::string_view paragraph, const Font& font, float limit) {
    if (limit <= 0 || font.measure(paragraph) <= limit) return std::string_view::npos;
    // Starts from the end of the first word, past any leading spaces, so a word wider than the
    // limit gets a line of its own. In "one two three" with room for "one two", the break moves
    // from 3 to 7. Without a space the result is npos.
    std::size_t best = paragraph.find(' ', paragraph.find_first_not_of(' '));
    for (auto space = best; space != std::string_view::npos; space = paragraph.find(' ', space + 1)) {
        if (font.measure(paragraph.substr(0, space)) <= limit) best = space;
    }
    return best;
}

std::vector<std::string_view> splitIntoLines(std::string_view text, const Font& font, float limit) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t lineBreak = text.find('\n');
        // npos is the largest value, so a break that does not exist loses to one that does.
        const std::size_t end = std::min(lineBreak, breakPosition(text.substr(0, lineBreak), font, limit));
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        // Skips the space or newline itself; text ending in '\n' therefore yields a last, empty
        // line.
        text.remove_prefix(end + 1);
    }
}

float shareOfSlack(Align align) {
    return align == Align::centre ? 0.5f : 0;
}

}  // namespace

Label::Label(std::string_view text, std::string_view fontFile, float lineWidth, Align align)
    : font(fonts().load(fontFile)), content(text), wrapWidth(lineWidth), alignment(align) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == content) return;
    content = text;
    layOut();
}

void Label::layOut() {
    letters.clear();
    // Without a page the letters stay empty, which is why draw() can use the page unchecked.
    if (!font->page) return;
    const float scale = director().contentScale();
    const Size page = font->page->pixelSize();
    // The limit turns from points into pixels: 100 at scale 2 allows 200.
    const auto lines = splitIntoLines(content, *font, wrapWidth * scale);

    float width = 0;
    for (const std::string_view line : lines) width = std::max(width, font->measure(line));
    float top = static_cast<float>(lines.size()) * font->lineHeight;
    setContentSize({width / scale, top / scale});

    for (const std::string_view line : lines) {
        float pen = (width - font->measure(line)) * shareOfSlack(alignment);
        char previous = 0;
        for (const char character : line) {
            // The exchange comes before the glyph test, so a character without a glyph still
            // counts as the previous one.
            const float kerning = font->kerning(std::exchange(previous, character), character);
            const Font::Glyph* glyph = font->glyph(character);
            if (!glyph) continue;
            const auto [x, y, glyphWidth, glyphHeight] = glyph->source;
            // y grows upwards and the offset is taken down from the line's top: top 40, offset 3
            // and height 12 put the lower edge at 25.
            const Point corner = Point{pen + kerning + glyph->offset.x, top - glyph->offset.y - glyphHeight} / scale;
            letters.push_back({{corner.x, corner.y, glyphWidth / scale, glyphHeight / scale},
                               {x / page.width, y / page.height, glyphWidth / page.width, glyphHeight / page.height}});
            pen += kerning + glyph->advance;
        }
        top -= font->lineHeight;
    }
}

void Label::draw() {
    for (const Letter& letter : letters) renderer().drawTexture(*font->page, letter.place, letter.texels, tint());
}

}  // namespace engine
