#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/Image.h"
#include "bake/Job.h"

namespace bake {

/// The longest side of any texture, in pixels.
constexpr int kMaxTextureSide = 2048;

struct Size {
    int width = 0;
    int height = 0;
};

/// An SVG picture that stands alone: whatever it borrows from other files has been copied in.
class Drawing {
public:
    /// `source` is "folder/file.svg", or "folder/file.svg#id" for an `<svg>` nested in it.
    Drawing(const std::string& source, JobFiles& files);

    /// The outermost `<svg>`, for changes before rendering.
    pugi::xml_node root() const { return document_.document_element(); }

    /// Stops the drawing's animations at `seconds`, for good.
    void freezeAt(double seconds);

    /// `scale` times the size, rounded to whole points.
    Size size(double scale) const;

    /// The drawing at that size, once for each number of pixels per point.
    std::vector<Image> render(double scale, const std::vector<double>& densities) const;

private:
    pugi::xml_document document_;
};

/// Parses the XML source `file`; a fault names the line.
pugi::xml_document parseXml(const std::string& file, const std::string& text);

/// Sets an attribute, whether or not the element has it yet.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
