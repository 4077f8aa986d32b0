#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Image.h"

namespace bake {

/// Lays the pictures out in labelled rows for a person to look over, as STEM.png, STEM-2.png and so on.
void writeContactSheets(const std::filesystem::path& stem, const std::vector<std::string>& names,
                        const std::vector<Trimmed>& pictures);

}  // namespace bake
