#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Geometry.h"

struct Options {
    engine::Size windowSize{960, 640};
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    bool fullscreen = false;
    bool verbose = false;
};

/// Nothing when the help was asked for and has been printed. Throws std::invalid_argument for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);
