#pragma once

#include <string>
#include <vector>

/// The files that a run looks up by name and never loads itself, in loading order and in the art size in use.
struct RunAssetList {
    static std::vector<std::string> pictures();
    /// They depend on the selected car and on the jump-scare's switch.
    static std::vector<std::string> sheets();
};
