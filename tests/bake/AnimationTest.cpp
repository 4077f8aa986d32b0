/*
 * Checks what pose() writes into an element for a given moment of its animations. posed() wraps
 * the animation in a group with a known transform and x, poses it and reads one attribute back, so
 * a result can be told from the base value. The tests cover timing and interpolation, the joining
 * of transforms, and input that must raise a Fault.
 */
#include "bake/Animation.h"

#include <gtest/gtest.h>

#include "bake/Drawing.h"
#include "bake/Text.h"

namespace bake {
namespace {

/// The value of `attribute` on an element that holds `animation`, at `seconds`.
std::string posed(const std::string& animation, const char* attribute, double seconds) {
    // The base values matter: 7 is what x shows when no animation applies, and what a sum starts
    // from.
    const auto document = parseXml("test", "<g transform='scale(2)' x='7'>" + animation + "</g>");
    pose(document.document_element(), seconds);
    return document.document_element().attribute(attribute).value();
}

TEST(Animation, GivesTheValueOfEachMoment) {
    struct Case {
        const char* attributes;
        double seconds;
        const char* expected;
    };
    for (const auto& [attributes, seconds, expected] : {
             // 1.2 s of 2 s is 0.6, halfway between the key times .2 and 1, hence halfway from 10
             // to 30.
             Case{"values='0;10;30' keyTimes='0;.2;1' dur='2s'", 1.2, "20"},
             Case{"values='0;10' dur='1s' begin='-250ms' repeatCount='indefinite'", 3, "2.5"},
             Case{"values='0;10' dur='1s' begin='1s'", 0.5, "7"},
             Case{"values='0;10' dur='1s'", 5, "10"},
             Case{"values='0;10' dur='1s' fill='remove'", 5, "7"},
             Case{"values='0;10' dur='1s' additive='sum'", 0.5, "12"},
             Case{"values='1;2;3' dur='.9s' calcMode='discrete'", 0.03 * 20, "3"},
             Case{"values='0;100' dur='1s' calcMode='spline' keySplines='.5 0 1 .5'", 0.6875, "31.25"},
             Case{"values='#f00;#0000ff' dur='1s'", 0.2, "rgb(204,0,51)"},
             Case{"values='M0-2l.5.5z;M 4,2 l 1.5 2.5 z' dur='1s'", 0.5, "M2 0l1 1.5z"},
             Case{"values='inline;none' dur='1s'", 0.6, "none"},
         }) {
        EXPECT_EQ(posed(fmt::format("<animate attributeName='x' {}/>", attributes), "x", seconds), expected)
            << attributes;
    }
}

TEST(Animation, TransformsAddUpInOrderOrReplace) {
    // Numbers left out are filled in before blending: rotate 0 counts as 0 0 0, and scale 1 as 1
    // 1, which halfway to 3 5 gives 2 3.
    EXPECT_EQ(posed("<animateTransform type='rotate' values='0;90 4 8' dur='1s' additive='sum'/>"
                    "<animateTransform type='scale' values='1;3 5' dur='1s' additive='sum'/>",
                    "transform", 0.5),
              "scale(2) rotate(45 2 4) scale(2 3)");
    EXPECT_EQ(posed("<animateTransform type='translate' values='0;8' dur='1s'/>", "transform", 0.5), "translate(4 0)");
}

TEST(Animation, MistakesAreFaults) {
    // In turn: no duration, two key times for three values, paths with different commands, and a
    // spline without its keySplines.
    for (const char* attributes : {"values='0;1'", "values='0;1;2' keyTimes='0;1' dur='1s'",
                                   "values='M0 0L1 1;M0 0H1' dur='1s'", "values='0;1' calcMode='spline' dur='1s'"}) {
        EXPECT_THROW(posed(fmt::format("<animate attributeName='x' {}/>", attributes), "x", 0), Fault) << attributes;
    }
}

}  // namespace
}  // namespace bake
