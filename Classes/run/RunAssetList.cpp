/*
 * Puts together the names of the art a run needs, then passes each through inArtSize() to get the
 * name for the art size in use. The sheets follow the car and the accessory switch as they are at
 * the call, so a list built before a change of either is out of date.
 */
#include "Classes/run/RunAssetList.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Classes/core/Art.h"
#include "Classes/core/Cities.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/CarCatalogue.h"

namespace {

std::vector<std::string> inArtSize(std::vector<std::string> files) {
    for (std::string& file : files) file = artName(file);
    return files;
}

}  // namespace

std::vector<std::string> RunAssetList::pictures() {
    // Not in the order of the cities' numbers.
    constexpr std::array kLoadingOrder{"los-angeles", "las-vegas", "monument-valley", "mountains", "new-york"};
    // Adding a city to kCityNames alone stops the build here. The comparison goes through
    // string_view because two const char* would compare addresses, not text.
    static_assert(std::ranges::is_permutation(kLoadingOrder, kCityNames,
                                              [](std::string_view a, std::string_view b) { return a == b; }));
    std::vector<std::string> files{"sky_gradient_v4.png"};
    for (const char* city : kLoadingOrder) {
        files.push_back(groundPicture(city));
        files.push_back(borderPicture(city));
    }
    return inArtSize(files);
}

std::vector<std::string> RunAssetList::sheets() {
    std::vector<std::string> files{"hudlayer.plist", "start_fence.plist", selectedCarKey() + ".plist",
                                   "ingame.plist",   "ingame2.plist",     "cities.plist"};
    if (accessory::isOn(accessory::scareMe)) files.insert(files.begin(), "zombie-head.plist");
    return inArtSize(files);
}
