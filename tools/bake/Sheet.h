#pragma once

#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

/// Pixels to a point in the HD art.
constexpr int kHdDensity = 2;

/// One named picture: a drawing at one moment and one scale.
struct Frame {
    std::string name;
    std::string hdName;  ///< Its name in the HD art. A loose picture without one has a single size.
    std::string source;
    double seconds = 0;
    double scale = 1;
    double density = kHdDensity;  ///< Pixels stored for each point in the HD art. It leaves the size drawn as it is.
};

/// Makes NAME.png and NAME.plist, and the same with "-hd" at twice the size.
Job sheetJob(const std::string& name, const std::vector<Frame>& frames);

/// Makes a picture that is a file of its own, untrimmed.
Job pictureJob(const Frame& picture);

}  // namespace bake
