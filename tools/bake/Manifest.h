#pragma once

#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

/// The jobs that a manifest asks for. A fault names its line. art/README.md gives the syntax.
std::vector<Job> parseManifest(const std::string& text);

}  // namespace bake
