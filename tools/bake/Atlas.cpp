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
constexpr int kWidthStep = 32;

struct Layout {
    std::vector<stbrp_rect> boxes;
    int width = 1;
    int height = 1;

    /// Mostly the area, but of two near-equals the squarer.
    int cost() const { return width * height + kWidthStep * std::max(width, height); }
};

std::optional<Layout> layOutWithin(int width, std::vector<stbrp_rect> boxes) {
    stbrp_context packer;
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
        if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
    }
    if (!best) {
        throw Fault("the frames don't fit {0} x {0} pixels (they cover {1:.0f}% of that)", kMaxTextureSide,
                    100 * area / kMaxTextureSide / kMaxTextureSide);
    }
    return *best;
}

}  // namespace

Atlas Atlas::pack(const std::vector<Image>& pictures) {
    Atlas atlas;
    std::vector<Image> distinct;
    std::vector<size_t> distinctIndex;
    for (const Image& picture : pictures) {
        const Rect ink = picture.inkBounds();
        Image trimmed = picture.crop(ink);
        distinctIndex.push_back(static_cast<size_t>(std::ranges::find(distinct, trimmed) - distinct.begin()));
        if (distinctIndex.back() == distinct.size()) distinct.push_back(std::move(trimmed));
        atlas.entries.push_back({.place = {}, .ink = ink});
    }

    const Layout layout = layOut(distinct);
    atlas.texture = Image(layout.width, layout.height);
    for (size_t i = 0; i < distinct.size(); ++i) {
        atlas.texture.pasteExtruded(distinct[i], layout.boxes[i].x + kBorder, layout.boxes[i].y + kBorder, kBorder);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const stbrp_rect& box = layout.boxes[distinctIndex[i]];
        Entry& entry = atlas.entries[i];
        entry.place = {box.x + kBorder, box.y + kBorder, entry.ink.width, entry.ink.height};
    }
    return atlas;
}

}  // namespace bake
