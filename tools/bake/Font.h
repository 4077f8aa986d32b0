#pragma once

#include <string>

#include "bake/Job.h"

namespace bake {

/// Makes the bitmap font `name` ("gold.fnt") and its one page ("gold.png"), with the printable ASCII characters.
/// `source` is a drawing one line high; each character in turn takes the place of its `<text>` element.
Job fontJob(const std::string& name, const std::string& source);

}  // namespace bake
