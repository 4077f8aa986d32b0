#pragma once

#include <pugixml.hpp>

namespace bake {

/// Replaces every `<animate>` and `<animateTransform>` below `root` by its effect at `seconds`.
/// Follows SMIL, except that an animation that has ended keeps its last value unless it says `fill="remove"`.
void pose(pugi::xml_node root, double seconds);

}  // namespace bake
