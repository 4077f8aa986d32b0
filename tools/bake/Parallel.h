#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with each index below `count`, on as many cores as are idle. Calls may nest.
/// If any call throws, the exception of the lowest index is rethrown once all have ended.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
