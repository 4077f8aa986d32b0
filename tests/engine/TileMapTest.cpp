/*
 * Loads tile layers from small map files written for each case, and checks both the cells and the
 * way bad input is refused. `mapWith` wraps the data in a map with two layers, so the loader must
 * pick the named one.
 */
#include "engine/storage/TileMap.h"

#include <gmock/gmock.h>

#include "tests/support/BareEngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// `data` starts inside the opening tag: attributes, a closing bracket, then the cells.
std::string mapWith(std::string_view data, std::string_view size = R"(width="3" height="2")") {
    return fmt::format(R"(<map><layer name="sky"/><layer name="coins" {}><data {}</data></layer></map>)", size, data);
}

class TileMapTest : public BareEngineTest {
protected:
    TileMapTest() { startEngine(); }
};

TEST_F(TileMapTest, EveryEncodingGivesTheSameCellsWithoutTheirFlips) {
    for (const char* data : {
             "encoding='csv'>\n1,0,300,\n0,2147483649,2\n",
             "encoding='base64'>\n  AQAAAAAAAAAsAQAAAAAAAAEAAIACAAAA\n",
             "encoding='base64' compression='zlib'>eJxjZIAAHUYIDaQamIA0AAWPALI=",
             "encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkgAAdRggNpBqYgDQA3aRH/BgAAAA=",
         }) {
        SCOPED_TRACE(data);
        writeFile("map.tmx", mapWith(data));
        const std::optional<TileLayer> layer = loadTileLayer("map.tmx", "coins");
        ASSERT_TRUE(layer);
        // The fifth cell, 2147483649, is 1 with the top bit set for a flip; that bit is cleared.
        EXPECT_THAT(layer->tiles, ElementsAre(1, 0, 300, 0, 1, 2));
        EXPECT_EQ(layer->tileAt(2, 0), 300u);
    }
}

TEST_F(TileMapTest, ABadMapIsReportedByNameAndGivesNothing) {
    constexpr std::string_view kGood = "encoding='csv'>1,0,0,0,1,2";
    int number = 0;
    // The negative sizes multiply to 6, the number of cells given, so checking the product is not
    // enough.
    for (const std::string& text : {
             // Seventy characters end right after `<data`, in the middle of the tag.
             mapWith(kGood).substr(0, 70),
             std::string("<map/>"),
             mapWith(kGood, "width='-3' height='-2'"),
             mapWith(kGood, "width='2000000000' height='2000000000'"),
             mapWith("encoding='csv'>1,0,0,0,1"),
             mapWith("encoding='csv'>1,0,0,0,1,x"),
             mapWith("encoding='base64'>AQAA*AAA"),
             mapWith("encoding='base64' compression='zlib'>eJxjZIAAHUYIDaQa"),
             mapWith("encoding='base64' compression='zlib'>"),
             mapWith("encoding='base64' compression='zstd'>AQAA"),
         }) {
        SCOPED_TRACE(text);
        const std::string name = fmt::format("bad{}.tmx", ++number);
        writeFile(name, text);
        warnings.clear();
        EXPECT_FALSE(loadTileLayer(name, "coins"));
        EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
