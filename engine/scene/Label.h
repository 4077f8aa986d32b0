#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Font.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { left, centre };

/// Text in a bitmap font, as large as its lines. Its anchor starts at the centre.
/// One font file serves both art sizes, so at content scale 2 a label is half as many points wide.
class Label : public Node {
public:
    /// Lines break at '\n', and between words when wider than `lineWidth` unscaled points; 0 is no limit.
    Label(std::string_view text, std::string_view fontFile, float lineWidth = 0, Align align = Align::left);

    const std::string& text() const { return content; }
    void setText(std::string_view text);

protected:
    void draw() override;

private:
    struct Letter {
        Rect place;
        Rect texels;
    };

    void layOut();

    Ref<Font> font;
    std::string content;
    float wrapWidth;
    Align alignment;
    std::vector<Letter> letters;
};

}  // namespace engine
