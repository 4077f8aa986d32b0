/*
 * Flows the pictures into rows from left to right, splits the rows into pages, then draws and
 * saves one page after another. The layout is finished first, because a page's height follows from
 * the boxes of its cells. Cells point at the caller's pictures instead of copying them, which
 * holds because the pages are gone before writeContactSheets returns.
 */
#include "bake/ContactSheet.h"

#include <algorithm>

#include "bake/Job.h"
#include "bake/Text.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 1400;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;
constexpr double kLetterSize = 11;
constexpr int kNarrowestCell = 100;
constexpr double kLargestSide = 720;

struct Cell {
    const Trimmed* picture;
    std::string label;
    double scale;
    Rect box;  ///< Without the label below it.
};

Cell cellFor(const std::string& name, const Trimmed& picture) {
    const double scale = std::min(1.0, kLargestSide / std::max(picture.wholeWidth, picture.wholeHeight));
    // A cell is as wide as its whole name, so that no two frames seem to share one.
    const int nameWidth = static_cast<int>(name.size()) * kLetterWidth;
    // A 1440 x 720 picture gets scale 0.5 and a box of 720 x 360. A name of 300 letters would need
    // 2100 pixels, is held to 1784 and keeps its last 254 letters.
    const int width = std::min(std::max({static_cast<int>(picture.wholeWidth * scale), kNarrowestCell, nameWidth}),
                               kPageWidth - 2 * kGap);
    // Should a name still not fit, its end tells the frames of an animation apart.
    const size_t letters = std::min(name.size(), static_cast<size_t>(width / kLetterWidth));
    return {&picture,
            name.substr(name.size() - letters),
            scale,
            {0, 0, width, static_cast<int>(picture.wholeHeight * scale)}};
}

void drawCell(cairo_t* context, const Cell& cell) {
    cairo_save(context);
    cairo_translate(context, cell.box.x, cell.box.y);
    cairo_set_source_rgb(context, 1, 1, 1);
    // The label is drawn before the scaling, so its letters keep their size below a shrunken
    // picture.
    cairo_move_to(context, 0, cell.box.height + kLetterSize + 1);
    cairo_show_text(context, cell.label.c_str());

    cairo_scale(context, cell.scale, cell.scale);
    cairo_rectangle(context, 0, 0, cell.picture->wholeWidth, cell.picture->wholeHeight);
    cairo_set_source_rgb(context, 0.52, 0.58, 0.64);
    // The grey shows the extent of the whole picture, margins included. The path is kept for the
    // second fill and stays where it was laid, although the origin then moves to the trimmed area.
    cairo_fill_preserve(context);
    cairo_translate(context, cell.picture->area.x, cell.picture->area.y);
    cell.picture->image.setAsSourceOf(context);
    cairo_fill(context);
    cairo_restore(context);
}

Image drawPage(const std::vector<Cell>& cells) {
    int height = 0;
    for (const Cell& cell : cells) height = std::max(height, cell.box.y + cell.box.height + kLabelHeight + kGap);
    Image page(kPageWidth, height);
    page.paint([&](cairo_t* context) {
        cairo_set_source_rgb(context, 0.2, 0.22, 0.26);
        cairo_paint(context);
        cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, kLetterSize);
        for (const Cell& cell : cells) drawCell(context, cell);
    });
    return page;
}

}  // namespace

void writeContactSheets(const std::filesystem::path& stem, const std::vector<std::string>& names,
                        const std::vector<Trimmed>& pictures) {
    std::vector<std::vector<Cell>> pages;
    int x = kGap, rowTop = kGap, nextRowTop = kGap;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Cell cell = cellFor(names[i], pictures[i]);
        // No box is wider than 1784, so a cell always fits at the start of a row.
        if (x + cell.box.width > kPageWidth) {
            x = kGap;
            rowTop = nextRowTop;
        }
        // rowTop grows only when a row wraps, so a page breaks between rows. A row may start as
        // low as 1400 and run past it, since drawPage makes the page as high as its cells need.
        if (pages.empty() || rowTop > kPageHeight) {
            pages.emplace_back();
            rowTop = nextRowTop = kGap;
        }
        cell.box.x = x;
        cell.box.y = rowTop;
        x += cell.box.width + kGap;
        nextRowTop = std::max(nextRowTop, rowTop + cell.box.height + kLabelHeight + kGap);
        pages.back().push_back(std::move(cell));
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string number = i == 0 ? "" : fmt::format("-{}", i + 1);
        writeFile(stem.string() + number + ".png", drawPage(pages[i]).png());
    }
}

}  // namespace bake
