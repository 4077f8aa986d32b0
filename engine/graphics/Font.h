#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A bitmap font of one page. All its measures are pixels. A font without glyphs is empty and draws nothing.
struct Font : Object {
    struct Glyph {
        Rect source;   ///< from the page's top-left corner
        Point offset;  ///< from the pen at the top of the line, y down
        float advance = 0;
    };

    const Glyph* glyph(char character) const;
    float kerning(char first, char second) const;
    /// How far the pen moves over one line of text.
    float measure(std::string_view line) const;

    Ref<Texture> page;
    float lineHeight = 0;
    std::map<int, Glyph> glyphs;
    std::map<std::pair<int, int>, float> kernings;
};

class FontCache {
public:
    /// Reads a font in the text ".fnt" format, once. Never null: a bad file gives an empty font.
    Ref<Font> load(std::string_view file);

private:
    std::map<std::string, Ref<Font>, std::less<>> loaded;
};

FontCache& fonts();

}  // namespace engine
