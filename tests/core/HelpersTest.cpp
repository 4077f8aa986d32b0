/*
 * Checks the helpers that the rest of the game leans on: number text, the keyed array, capped
 * counters, the registry of sheets and images, and the sliding checkered background. The first two
 * need no engine and are called directly. The others start one through their fixture, and the
 * registry tests also read the sample data files.
 */
#include "Classes/core/Helpers.h"

#include <limits>

#include "Classes/core/Boxes.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/core/UVAnimation.h"
#include "tests/engine/SampleData.h"

using namespace engine;

namespace {

TEST(NumberText, GroupsThreeDigitsFromTheRight) {
    // The cases sit on both sides of a new group, at 999 and 1000. In -123 the sign must not count
    // as a digit, or a comma would follow it.
    const std::map<int, std::string> cases{
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {100000, "100,000"}, {1234567, "1,234,567"}, {-123, "-123"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat(value), text);
}

TEST(KeyArray, FindsTheFirstAndRemovesAllOfAKey) {
    const auto array = KeyArray::create();
    const auto first = BoxedNumber::numberWithInt(1);
    const auto other = BoxedValue::valueWithCGPoint({3, 4});
    array->addObject("A", first);
    array->addObject("B", other);
    array->addObject("A", BoxedNumber::numberWithInt(2));
    EXPECT_EQ(array->valueForKey("A"), first.get());
    EXPECT_EQ(array->valueForKey("a"), nullptr);

    array->removeObjectForKey("A");
    // Had only the first "A" been removed, the number 2 would be found here.
    EXPECT_EQ(array->valueForKey("A"), nullptr);
    EXPECT_EQ(array->valueForKey("B"), other.get());
}

using StoredCounts = GameTest;

TEST_F(StoredCounts, StopAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    startEngine();
    // Only 5 below the limit, so a plain int addition would overflow.
    settings().setInt(stored::totalCoins, kLargest - 5);
    EXPECT_EQ(stored::add(stored::totalCoins, 500000), kLargest);
    // Read as 64 bits, so that a stored sum beyond the int range would show.
    EXPECT_EQ(settings().getInt64(stored::totalCoins), kLargest);
}

using Registry = SampleDataTest;

TEST_F(Registry, FreesWhatItLoadedAndLoadsItAgainAfterwards) {
    startEngine();
    ResourceManager& registry = ResourceManager::instance();
    // The second round proves that removeAll() also forgets what was loaded; otherwise addPList()
    // could take the sheet for present and skip it.
    for (int round = 0; round < 2; ++round) {
        registry.addPList("sample.plist");
        const auto frame = frames().find("red");
        registry.addPList("sample.plist");
        EXPECT_EQ(frames().find("red").get(), frame.get()) << "loaded twice";
        EXPECT_EQ(registry.addImage("sample.png").get(), frame->texture.get());

        registry.removeAll();
        EXPECT_FALSE(frames().contains("red"));
        EXPECT_EQ(textures().count(), 0);
    }
}

TEST_F(Registry, TakesASheetNameOfAnyLength) {
    const std::string longName = std::string(200, 'n') + ".plist";
    std::filesystem::copy(options.data / "sample.plist", options.data / longName);
    startEngine();
    // Three names match no sheet, among them an empty one and a bare extension. The real sheet
    // comes last, to show that they did not upset the registry.
    for (const std::string& name :
         {std::string(5000, 'x') + ".plist", std::string(".plist"), std::string(), longName}) {
        ResourceManager::instance().addPList(name);
    }
    EXPECT_TRUE(frames().contains("red"));
}

struct Checkered : Node {
    void draw() override { UVAnimation::instance().draw(offset); }

    float offset = 0;
};

using Checker = GameTest;

TEST_F(Checker, SlidesToTheLowerRightAndOnlyWithHdArt) {
    options.width = 960;
    options.height = 640;
    Checkered* node = startEngine().add(make<Checkered>());
    const Screenshot before = host->screenshot();
    node->offset = 0.125f;
    const Screenshot after = host->screenshot();
    EXPECT_NE(before.rgb, after.rgb);
    // The offset of 0.125 moves the pattern 40 pixels right and 40 down, with y counted upwards.
    // Starting at 50 keeps i - 40 inside the picture, and the last i, 568, keeps i + 40 below 640.
    for (int i = 50; i < 600; i += 37) EXPECT_NEAR(after.pixel(i + 40, i - 40).blue, before.pixel(i, i).blue, 1);

    ResourceManager::instance().setIsHd(false);
    EXPECT_EQ(host->screenshot().pixel(100, 100), kBlack);
}

}  // namespace
