// The game lays these pictures edge to edge, so an innocent change to one can open a seam or a hole.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "bake/Drawing.h"
#include "bake/Text.h"

namespace bake {
namespace {

// The order matters: panel() turns the place digits '1' to '5' into positions here, and both tests
// build file names from these words.
constexpr std::array kPlaces{"coast", "mesas", "neon", "peaks", "towers"};
// Column 338 of a picture is compared with column 0 of the next, so a picture must be at least 339
// pixels wide.
constexpr int kPanelStride = 338;
constexpr int kHeightBelowSky = 70;

Image render(const std::string& source) {
    const Options options{ART_FOLDER, {}, {}, {}, {}};
    JobFiles files(options);
    return Drawing("places/" + source, files).render(1, {1})[0];
}

Image panel(char place, int number) {
    // The digit '3' becomes index 2, "neon"; at() throws for a digit outside 1 to 5.
    return render(fmt::format("{}.svg#panel{}", kPlaces.at(static_cast<size_t>(place - '1')), number));
}

int channel(uint32_t pixel, int index) {
    return static_cast<int>(pixel >> (8 * index) & 0xff);
}

/// How many rows differ visibly between column `leftX` of `left` and the first column of `right`.
int mismatchedRows(const Image& left, int leftX, const Image& right) {
    // A difference of up to 12 out of 255 in a channel still counts as a match.
    constexpr int kVisible = 12;
    int rows = 0;
    for (int y = 0; y < left.height(); ++y) {
        bool differs = false;
        for (int i = 0; i < 4; ++i)
            differs |= std::abs(channel(left.at(leftX, y), i) - channel(right.at(0, y), i)) > kVisible;
        rows += differs ? 1 : 0;
    }
    return rows;
}

bool coversTheGapBelowTheSky(const Image& image) {
    for (int y = image.height() - kHeightBelowSky; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (channel(image.at(x, y), 3) != 0xff) return false;
        }
    }
    return true;
}

TEST(Places, PanelsJoinInEveryOrderOfTheJourney) {
    for (const std::string change : {"1-2", "2-3", "3-2", "2-4", "4-5", "5-4", "4-2", "2-1"}) {
        const Image first = panel(change[0], 1), second = panel(change[0], 2);
        // The two panels appear twice so that join 1 checks second against first again. Joins 3
        // and 4 then lead through the transition into the new place.
        const std::array row{
            first, second, first, second, render("transitions.svg#from-" + change), panel(change[2], 1)};
        // The last picture is only the right side of a join. Its own cover is checked in another
        // round, since each of the five places also starts a change.
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            EXPECT_EQ(mismatchedRows(row[i], kPanelStride, row[i + 1]), 0) << change << ", join " << i;
            EXPECT_TRUE(coversTheGapBelowTheSky(row[i])) << change << ", panel " << i;
        }
    }
}

TEST(Places, TheRoadEdgeEndsInAClearRow) {
    for (const char* place : kPlaces) {
        const Image edge = render(fmt::format("{}-ground.svg#edge", place));
        EXPECT_EQ(edge.crop({0, edge.height() - 1, edge.width(), 1}), Image(edge.width(), 1)) << place;
    }
}

}  // namespace
}  // namespace bake
