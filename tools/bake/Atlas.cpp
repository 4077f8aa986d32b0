/*
 * Packs pictures into one texture and reports where each one landed. Atlas::pack() reduces them to
 * distinct images, layOut() tries many texture widths through layOutWithin() and keeps the
 * cheapest, then the images are pasted at the chosen places. Boxes include a border on each side,
 * while the reported places do not.
 */
#include "bake/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "bake/Drawing.h"
#include "bake/Text.h"

namespace bake {
namespace {

/// Filtering reads a little past a frame's edge; what it finds there is the edge again, so abutting tiles show no seam.
constexpr int kBorder = 1;
constexpr int kWidthStep = 8;
// Pixels of area that one pixel of the longer side is worth. 64 x 64 costs 4096 + 2048 = 6144,
// while 128 x 32 covers as much but costs 8192.
constexpr int kCostOfLength = 32;

struct Layout {
    std::vector<stbrp_rect> boxes;
    int width = 1;
    int height = 1;

    /// Mostly the area, but of two near-equals the squarer.
    int cost() const { return width * height + kCostOfLength * std::max(width, height); }
};

// Takes the boxes by value, since packing writes positions into them and each width must start
// afresh. Gives nothing if any box doesn't fit.
std::optional<Layout> layOutWithin(int width, std::vector<stbrp_rect> boxes) {
    stbrp_context packer;
    // With a node for each pixel of width, the packer needs no rounding of box widths.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&packer, width, kMaxTextureSide, nodes.data(), width);
    if (stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())) == 0) return {};
    Layout layout{std::move(boxes)};
    for (const stbrp_rect& box : layout.boxes) {
        layout.width = std::max(layout.width, box.x + box.w);
        layout.height = std::max(layout.height, box.y + box.h);
    }
    return layout;
}

Layout layOut(const std::vector<Image>& pictures) {
    std::vector<stbrp_rect> boxes(pictures.size());
    double area = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        boxes[i].w = pictures[i].width() + 2 * kBorder;
        boxes[i].h = pictures[i].height() + 2 * kBorder;
        area += boxes[i].w * boxes[i].h;
    }
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kMaxTextureSide; width += kWidthStep) {
        auto layout = layOutWithin(width, boxes);
        // On equal cost the narrower attempt stays, as it came first.
        if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
    }
    if (!best) {
        throw Fault("the frames don't fit {0} x {0} pixels (they cover {1:.0f}% of that)", kMaxTextureSide,
                    100 * area / kMaxTextureSide / kMaxTextureSide);
    }
    return *best;
}

}  // namespace

Atlas Atlas::pack(const std::vector<Trimmed>& pictures) {
    std::vector<Image> distinct;
    std::vector<size_t> distinctIndices;
    for (const Trimmed& picture : pictures) {
        // A picture not seen before gets the index one past the end, where the next line puts it.
        // Pictures A, B, A give 0, 1, 0.
        distinctIndices.push_back(static_cast<size_t>(std::ranges::find(distinct, picture.image) - distinct.begin()));
        if (distinctIndices.back() == distinct.size()) distinct.push_back(picture.image);
    }

    const Layout layout = layOut(distinct);
    Atlas atlas{Image(layout.width, layout.height), {}};
    // Runs over all the pictures, so places matches them in number and order, and equal pictures
    // share one place.
    for (const size_t index : distinctIndices) {
        const Image& image = distinct[index];
        const Rect place{layout.boxes[index].x + kBorder, layout.boxes[index].y + kBorder, image.width(),
                         image.height()};
        atlas.texture.pasteExtruded(image, place.x, place.y, kBorder);
        atlas.places.push_back(place);
    }
    return atlas;
}

}  // namespace bake
